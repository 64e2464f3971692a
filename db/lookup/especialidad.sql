-- Specialities of the registry, with the acronym the forms print. Those not in force ('N') stay for
-- the rows that already name them but are not offered for a new choice.
INSERT INTO ESPECIALIDAD (ID, NOMBRE, SIGLAS, VIGENTE) VALUES
    (1, 'ARQUITECTURA', 'ARQ', 'S'),
    (2, 'INGENIERÍA VIAL', 'VIAL', 'S'),
    (3, 'INGENIERÍA HIDRÁULICA', 'HID', 'S'),
    (4, 'INGENIERÍA SANITARIA', 'SAN', 'S'),
    (5, 'INGENIERÍA ELÉCTRICA', 'ELE', 'S'),
    (6, 'INGENIERÍA ELECTROMECÁNICA', 'ELM', 'S'),
    (7, 'INGENIERÍA MECÁNICA', 'MEC', 'S'),
    (8, 'GASODUCTOS Y REDES DE GAS', 'GAS', 'S'),
    (9, 'OBRAS FERROVIARIAS', 'FER', 'S'),
    (10, 'PUENTES Y ESTRUCTURAS ESPECIALES', 'PTE', 'S'),
    (11, 'MOVIMIENTO DE SUELOS', 'MSU', 'S'),
    (12, 'PERFORACIONES', 'PER', 'S'),
    (13, 'TELECOMUNICACIONES', 'TEL', 'S'),
    (14, 'OBRAS PORTUARIAS', 'POR', 'S'),
    (15, 'DEMOLICIONES', 'DEM', 'S'),
    (16, 'INGENIERÍA INDUSTRIAL', 'IND', 'S'),
    (17, 'PAVIMENTOS URBANOS', 'PAV', 'N'),
    (18, 'OBRAS DE ARQUITECTURA MENOR', 'ARQM', 'N'),
    (19, 'INSTALACIONES TERMOMECÁNICAS', 'TERM', 'N');
