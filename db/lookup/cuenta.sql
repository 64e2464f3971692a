-- Chart of accounts of the balance sheet and the income statement. ID is also the order of the
-- rows in every grid. 9 is the goods-in-use account; 47 to 50 are computed from the equipment and
-- real estate when the newest balance is saved and must stay out of every grid: they are
-- non-current assets whose names hold "AFECT", which no other account's name does.
INSERT INTO CUENTA (ID, NOMBRE, TIPOCUENTA, CORRIENTE, VIGENTE) VALUES
    -- Activo corriente
    (1, 'CAJA Y BANCOS', 'A', 'S', 'S'),
    (2, 'INVERSIONES TRANSITORIAS', 'A', 'S', 'S'),
    (3, 'CRÉDITOS POR VENTAS Y CERTIFICADOS DE OBRA', 'A', 'S', 'S'),
    (4, 'OTROS CRÉDITOS', 'A', 'S', 'S'),
    (5, 'BIENES DE CAMBIO', 'A', 'S', 'S'),
    (6, 'OTROS ACTIVOS CORRIENTES', 'A', 'S', 'S'),
    -- Activo no corriente
    (7, 'CRÉDITOS A LARGO PLAZO', 'A', 'N', 'S'),
    (8, 'INVERSIONES PERMANENTES', 'A', 'N', 'S'),
    (9, 'BIENES DE USO', 'A', 'N', 'S'),
    (10, 'ACTIVOS INTANGIBLES', 'A', 'N', 'S'),
    (11, 'OTROS ACTIVOS NO CORRIENTES', 'A', 'N', 'S'),
    (12, 'CARGOS DIFERIDOS', 'A', 'N', 'N'),
    -- Pasivo corriente
    (13, 'DEUDAS COMERCIALES', 'P', 'S', 'S'),
    (14, 'PRÉSTAMOS', 'P', 'S', 'S'),
    (15, 'REMUNERACIONES Y CARGAS SOCIALES', 'P', 'S', 'S'),
    (16, 'CARGAS FISCALES', 'P', 'S', 'S'),
    (17, 'ANTICIPOS DE COMITENTES', 'P', 'S', 'S'),
    (18, 'DIVIDENDOS A PAGAR', 'P', 'S', 'S'),
    (19, 'OTRAS DEUDAS', 'P', 'S', 'S'),
    (20, 'PREVISIONES', 'P', 'S', 'S'),
    -- Pasivo no corriente
    (21, 'DEUDAS COMERCIALES A LARGO PLAZO', 'P', 'N', 'S'),
    (22, 'PRÉSTAMOS A LARGO PLAZO', 'P', 'N', 'S'),
    (23, 'CARGAS FISCALES A LARGO PLAZO', 'P', 'N', 'S'),
    (24, 'OTRAS DEUDAS A LARGO PLAZO', 'P', 'N', 'S'),
    (25, 'PREVISIONES A LARGO PLAZO', 'P', 'N', 'S'),
    -- Ingresos
    (26, 'INGRESOS POR OBRAS EJECUTADAS', 'G', NULL, 'S'),
    (27, 'INGRESOS POR SERVICIOS PRESTADOS', 'G', NULL, 'S'),
    (28, 'VENTAS DE BIENES', 'G', NULL, 'S'),
    (29, 'RESULTADOS DE INVERSIONES EN ENTES RELACIONADOS', 'G', NULL, 'S'),
    (30, 'RESULTADOS FINANCIEROS Y POR TENENCIA GENERADOS POR ACTIVOS', 'G', NULL, 'S'),
    (31, 'OTROS INGRESOS', 'G', NULL, 'S'),
    (32, 'RESULTADO POR EXPOSICIÓN A LA INFLACIÓN', 'G', NULL, 'N'),
    (33, 'RESULTADOS EXTRAORDINARIOS POSITIVOS', 'G', NULL, 'S'),
    -- Egresos
    (34, 'COSTO DE LAS OBRAS EJECUTADAS', 'E', NULL, 'S'),
    (35, 'COSTO DE LOS SERVICIOS PRESTADOS', 'E', NULL, 'S'),
    (36, 'COSTO DE LOS BIENES VENDIDOS', 'E', NULL, 'S'),
    (37, 'GASTOS DE ADMINISTRACIÓN', 'E', NULL, 'S'),
    (38, 'GASTOS DE COMERCIALIZACIÓN', 'E', NULL, 'S'),
    (39, 'RESULTADOS FINANCIEROS Y POR TENENCIA GENERADOS POR PASIVOS', 'E', NULL, 'S'),
    (40, 'AMORTIZACIONES DE BIENES DE USO', 'E', NULL, 'S'),
    (41, 'OTROS EGRESOS', 'E', NULL, 'S'),
    (42, 'RESULTADOS EXTRAORDINARIOS NEGATIVOS', 'E', NULL, 'S'),
    (43, 'IMPUESTO A LAS GANANCIAS', 'E', NULL, 'S'),
    (44, 'IMPUESTO A LA GANANCIA MÍNIMA PRESUNTA', 'E', NULL, 'N'),
    (45, 'PARTICIPACIÓN DE TERCEROS EN SOCIEDADES CONTROLADAS', 'E', NULL, 'S'),
    (46, 'DEPRECIACIÓN MONETARIA', 'E', NULL, 'N'),
    -- Computed from the equipment and real estate (outside every grid)
    (47, 'EQUIPOS AFECTADOS A LA ACTIVIDAD', 'A', 'N', 'S'),
    (48, 'EQUIPOS NO AFECTADOS A LA ACTIVIDAD', 'A', 'N', 'S'),
    (49, 'INMUEBLES AFECTADOS A LA ACTIVIDAD', 'A', 'N', 'S'),
    (50, 'INMUEBLES NO AFECTADOS A LA ACTIVIDAD', 'A', 'N', 'S');
