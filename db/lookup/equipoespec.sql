-- Equipment classes each speciality requires; a speciality without rows requires none.
INSERT INTO EQUIPOESPEC (ESPECIALIDAD, EQUIPO) VALUES
    (2, 3),
    (2, 6),
    (2, 8),
    (3, 1),
    (3, 27),
    (4, 1),
    (8, 26),
    (8, 23),
    (11, 4),
    (11, 5),
    (11, 8),
    (12, 19);
