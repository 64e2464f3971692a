-- Countries. 1 is ARGENTINA: the windows treat that exact name as the home country.
INSERT INTO PAIS (IDPAIS, NOMBRE) VALUES
    (1, 'ARGENTINA'),
    (2, 'BOLIVIA'),
    (3, 'BRASIL'),
    (4, 'CHILE'),
    (5, 'PARAGUAY'),
    (6, 'URUGUAY'),
    (7, 'PERÚ'),
    (8, 'ESPAÑA'),
    (9, 'ITALIA'),
    (10, 'ESTADOS UNIDOS');
