-- Project database of the sample house: a two-storey house with a living
-- room, a kitchen and a bathroom on the ground floor and two bedrooms and a
-- bathroom upstairs, under a flat roof.
--
-- vxmkproject creates the project tables before it runs this script, so the
-- script only fills them. Lengths are millimetres. Component ids: 1xxx on
-- the first storey, 2xxx on the second; the last three digits repeat the
-- component type where that is unambiguous.
--
-- Component types used:
--   101 frame beam (框架梁)
--   201 frame column, 202 L-shaped concealed column, 204 brick column
--   301 virtual wall (room divider without body)
--   302 concrete exterior wall, 303 concrete interior wall
--   304 brick exterior wall, 305 brick interior wall, 307 light partition
--   401 cast-in-place slab (现浇板)
--   601 door
--   701 room, 702 floor, 703 skirting, 704 wall finish,
--   705 exterior wall finish, 706 wainscot, 707 column finish,
--   710 ceiling, 711 roof, 712 insulation layer, 713 beam finish
--
-- Finish attributes (parameter set 1):
--   room: 楼地面 天棚 墙裙 踢脚线 (floor, ceiling, wainscot, skirting
--         component ids) and 砼内墙面 砖内墙面 其它内墙面 (wall-finish
--         component on concrete, brick and other hosts); 0 means none
--   finishes: 底标高 (bottom), 首层底标高 (bottom on storey 1), 顶标高
--         (top), 厚度 (thickness), QunHigh (wainscot height), TJXHigh
--         (skirting height). A bottom of "$sjswdp" is the design exterior
--         ground level of the project settings; a non-numeric text such as
--         同板底 or 墙顶 lets the finish follow its slab or host.

-- Project settings: the design exterior ground level (absolute, mm), the
-- elevation mode (0: finishes' elevations are shown and entered relative to
-- their storey; 1: as project elevations; "elevation_mode.<type>" would set
-- one component type) and the storey and component that are current when
-- the project opens.
INSERT INTO settings (key, value) VALUES
    ('$sjswdp', '-450'),
    ('elevation_mode', '0'),
    ('current_storey_id', '1'),
    ('current_component_id', '1701');

INSERT INTO storeys (id, name, bottom_elevation, height, shown, sort_order) VALUES
    (1, '首层', 0, 3000, 1, 1),
    (2, '二层', 3000, 3000, 1, 2);

-- Layer column: empty means the default layer of the entity kind
-- ("VX_房间", "VX_楼地面", "VX_天棚", "VX_屋面", "VX_墙装饰", "VX_柱装饰",
-- "VX_梁装饰", "VX_保温层"); a few components have a layer of their own.
INSERT INTO components (id, name, type, storey_id, layer_name, colour_index, linetype, height) VALUES
    -- first storey: hosts
    (1101, 'KL1 框架梁 250×500',      101, 1, '', 7, 'CONTINUOUS', 500),
    (1201, 'KZ1 框架柱 400×400',      201, 1, '', 7, 'CONTINUOUS', 3000),
    (1202, 'AZ1 L形暗柱',             202, 1, '', 7, 'CONTINUOUS', 3000),
    (1204, 'ZZ1 砖柱 370×370',        204, 1, '', 7, 'CONTINUOUS', 3000),
    (1301, '虚墙',                    301, 1, '', 7, 'CONTINUOUS', 0),
    (1302, '砼外墙 200',              302, 1, '', 7, 'CONTINUOUS', 3000),
    (1303, '砼内墙 200',              303, 1, '', 7, 'CONTINUOUS', 3000),
    (1304, '砖外墙 240',              304, 1, '', 7, 'CONTINUOUS', 3000),
    (1305, '砖内墙 120',              305, 1, '', 7, 'CONTINUOUS', 3000),
    (1307, '轻质隔墙 100',            307, 1, '', 7, 'CONTINUOUS', 3000),
    (1401, '现浇板 120',              401, 1, '', 7, 'CONTINUOUS', 120),
    (1402, '现浇板 120 (卫生间降板)',  401, 1, '', 7, 'CONTINUOUS', 120),
    (1601, 'M1 木门 900×2100',        601, 1, '', 7, 'CONTINUOUS', 2100),
    (1602, 'M2 入户门 1000×2100',     601, 1, '', 7, 'CONTINUOUS', 2100),
    -- first storey: rooms
    (1701, '客厅',                    701, 1, '', 7, 'CONTINUOUS', 0),
    (1711, '厨房',                    701, 1, '', 7, 'CONTINUOUS', 0),
    (1721, '卫生间',                  701, 1, '', 7, 'CONTINUOUS', 0),
    -- first storey: finishes
    (1702, '地砖楼地面',              702, 1, '', 7, 'CONTINUOUS', 0),
    (1722, '防滑地砖楼地面',          702, 1, 'VX_卫生间地面', 4, 'CONTINUOUS', 0),
    (1703, '地砖踢脚线 150',          703, 1, '', 7, 'CONTINUOUS', 150),
    (1704, '乳胶漆墙面(砼墙)',        704, 1, '', 7, 'CONTINUOUS', 0),
    (1734, '混合砂浆乳胶漆墙面(砖墙)', 704, 1, '', 7, 'CONTINUOUS', 0),
    (1744, '刮腻子墙面(隔墙)',        704, 1, '', 7, 'CONTINUOUS', 0),
    (1754, '瓷砖墙面',                704, 1, '', 7, 'CONTINUOUS', 0),
    (1705, '真石漆外墙面',            705, 1, 'VX_外墙装饰', 2, 'CONTINUOUS', 0),
    (1706, '瓷砖墙裙 1200',           706, 1, '', 7, 'CONTINUOUS', 1200),
    (1707, '柱面乳胶漆',              707, 1, '', 7, 'CONTINUOUS', 0),
    (1710, '乳胶漆天棚',              710, 1, '', 7, 'CONTINUOUS', 0),
    (1720, '铝扣板吊顶',              710, 1, 'VX_吊顶', 3, 'CONTINUOUS', 0),
    (1712, '挤塑板外墙保温 50',       712, 1, '', 7, 'CONTINUOUS', 0),
    (1713, '梁面乳胶漆',              713, 1, '', 7, 'CONTINUOUS', 0),
    -- second storey: hosts
    (2101, 'KL1 框架梁 250×500',      101, 2, '', 7, 'CONTINUOUS', 500),
    (2201, 'KZ1 框架柱 400×400',      201, 2, '', 7, 'CONTINUOUS', 3000),
    (2202, 'AZ1 L形暗柱',             202, 2, '', 7, 'CONTINUOUS', 3000),
    (2302, '砼外墙 200',              302, 2, '', 7, 'CONTINUOUS', 3000),
    (2303, '砼内墙 200',              303, 2, '', 7, 'CONTINUOUS', 3000),
    (2304, '砖外墙 240',              304, 2, '', 7, 'CONTINUOUS', 3000),
    (2305, '砖内墙 120',              305, 2, '', 7, 'CONTINUOUS', 3000),
    (2307, '轻质隔墙 100',            307, 2, '', 7, 'CONTINUOUS', 3000),
    (2401, '现浇屋面板 120',          401, 2, '', 7, 'CONTINUOUS', 120),
    (2601, 'M1 木门 900×2100',        601, 2, '', 7, 'CONTINUOUS', 2100),
    -- second storey: rooms
    (2701, '卧室',                    701, 2, '', 7, 'CONTINUOUS', 0),
    (2711, '次卧',                    701, 2, '', 7, 'CONTINUOUS', 0),
    (2721, '卫生间',                  701, 2, '', 7, 'CONTINUOUS', 0),
    -- second storey: finishes
    (2702, '实木地板楼地面',          702, 2, '', 7, 'CONTINUOUS', 0),
    (2722, '防滑地砖楼地面',          702, 2, 'VX_卫生间地面', 4, 'CONTINUOUS', 0),
    (2703, '木踢脚线 100',            703, 2, '', 7, 'CONTINUOUS', 100),
    (2704, '乳胶漆墙面(砼墙)',        704, 2, '', 7, 'CONTINUOUS', 0),
    (2734, '混合砂浆乳胶漆墙面(砖墙)', 704, 2, '', 7, 'CONTINUOUS', 0),
    (2744, '刮腻子墙面(隔墙)',        704, 2, '', 7, 'CONTINUOUS', 0),
    (2754, '瓷砖墙面',                704, 2, '', 7, 'CONTINUOUS', 0),
    (2705, '真石漆外墙面',            705, 2, 'VX_外墙装饰', 2, 'CONTINUOUS', 0),
    (2706, '瓷砖墙裙 1200',           706, 2, '', 7, 'CONTINUOUS', 1200),
    (2707, '柱面乳胶漆',              707, 2, '', 7, 'CONTINUOUS', 0),
    (2710, '乳胶漆天棚',              710, 2, '', 7, 'CONTINUOUS', 0),
    (2720, '铝扣板吊顶',              710, 2, 'VX_吊顶', 3, 'CONTINUOUS', 0),
    (2731, '平屋面(卷材防水)',        711, 2, '', 7, 'CONTINUOUS', 0),
    (2712, '挤塑板外墙保温 50',       712, 2, '', 7, 'CONTINUOUS', 0),
    (2713, '梁面乳胶漆',              713, 2, '', 7, 'CONTINUOUS', 0);

INSERT INTO component_attributes (component_id, parm_set, key, value) VALUES
    -- hosts (read by the hosts' own modules; kept for a complete project)
    (1101, 1, '截面宽', '250'), (1101, 1, '截面高', '500'),
    -- the beam's section drawing (id) and its side order, read by the beam-finish side dialog
    (1101, 2, 'VectorID', '1'), (1101, 2, 'JMBianOrder', '左|下|右'),
    (1201, 1, '截面', '400*400'),
    (1202, 1, '截面', 'L 500*500*200'),
    (1204, 1, '截面', '370*370'),
    (1302, 1, '厚度', '200'), (1303, 1, '厚度', '200'),
    (1304, 1, '厚度', '240'), (1305, 1, '厚度', '120'), (1307, 1, '厚度', '100'),
    (1401, 1, '厚度', '120'), (1402, 1, '厚度', '120'),
    (1601, 1, '宽度', '900'), (1601, 1, '高度', '2100'),
    (1602, 1, '宽度', '1000'), (1602, 1, '高度', '2100'),
    (2101, 1, '截面宽', '250'), (2101, 1, '截面高', '500'),
    (2101, 2, 'VectorID', '1'), (2101, 2, 'JMBianOrder', '左|下|右'),
    (2201, 1, '截面', '400*400'),
    (2202, 1, '截面', 'L 500*500*200'),
    (2302, 1, '厚度', '200'), (2303, 1, '厚度', '200'),
    (2304, 1, '厚度', '240'), (2305, 1, '厚度', '120'), (2307, 1, '厚度', '100'),
    (2401, 1, '厚度', '120'),
    (2601, 1, '宽度', '900'), (2601, 1, '高度', '2100'),
    -- beam finish: the side order of the section drawing
    (1713, 2, 'JMBianOrder', '左|下|右'),
    (2713, 2, 'JMBianOrder', '左|下|右'),

    -- first storey rooms
    (1701, 1, '楼地面', '1702'), (1701, 1, '天棚', '1710'),
    (1701, 1, '墙裙', '0'), (1701, 1, '踢脚线', '1703'),
    (1701, 1, '砼内墙面', '1704'), (1701, 1, '砖内墙面', '1734'), (1701, 1, '其它内墙面', '1744'),
    (1711, 1, '楼地面', '1722'), (1711, 1, '天棚', '1710'),
    (1711, 1, '墙裙', '1706'), (1711, 1, '踢脚线', '0'),
    (1711, 1, '砼内墙面', '1754'), (1711, 1, '砖内墙面', '1754'), (1711, 1, '其它内墙面', '1754'),
    (1721, 1, '楼地面', '1722'), (1721, 1, '天棚', '1720'),
    (1721, 1, '墙裙', '0'), (1721, 1, '踢脚线', '0'),
    (1721, 1, '砼内墙面', '1754'), (1721, 1, '砖内墙面', '1754'), (1721, 1, '其它内墙面', '0'),
    -- first storey finishes
    (1702, 1, '底标高', '0'), (1702, 1, '厚度', '50'),
    (1722, 1, '底标高', '-20'), (1722, 1, '厚度', '50'),
    (1703, 1, '底标高', '0'), (1703, 1, 'TJXHigh', '150'), (1703, 1, '厚度', '10'),
    (1704, 1, '底标高', '0'), (1704, 1, '顶标高', '墙顶'), (1704, 1, '厚度', '20'),
    (1734, 1, '底标高', '0'), (1734, 1, '顶标高', '墙顶'), (1734, 1, '厚度', '20'),
    (1744, 1, '底标高', '0'), (1744, 1, '顶标高', '墙顶'), (1744, 1, '厚度', '10'),
    (1754, 1, '底标高', '0'), (1754, 1, '顶标高', '2600'), (1754, 1, '厚度', '25'),
    (1705, 1, '底标高', '0'), (1705, 1, '首层底标高', '$sjswdp'), (1705, 1, '顶标高', '墙顶'), (1705, 1, '厚度', '25'),
    (1706, 1, '底标高', '0'), (1706, 1, '首层底标高', '0'), (1706, 1, 'QunHigh', '1200'), (1706, 1, '厚度', '15'),
    (1707, 1, '底标高', '0'), (1707, 1, '顶标高', '柱顶'), (1707, 1, '厚度', '20'),
    (1710, 1, '底标高', '同板底'), (1710, 1, '厚度', '10'),
    (1720, 1, '底标高', '2600'), (1720, 1, '厚度', '10'),
    (1712, 1, '底标高', '0'), (1712, 1, '首层底标高', '$sjswdp'), (1712, 1, '顶标高', '墙顶'), (1712, 1, '厚度', '50'),
    (1713, 1, '底标高', '梁底'), (1713, 1, '顶标高', '梁顶'), (1713, 1, '厚度', '10'),

    -- second storey rooms
    (2701, 1, '楼地面', '2702'), (2701, 1, '天棚', '2710'),
    (2701, 1, '墙裙', '0'), (2701, 1, '踢脚线', '2703'),
    (2701, 1, '砼内墙面', '2704'), (2701, 1, '砖内墙面', '2734'), (2701, 1, '其它内墙面', '2744'),
    (2711, 1, '楼地面', '2702'), (2711, 1, '天棚', '2710'),
    (2711, 1, '墙裙', '0'), (2711, 1, '踢脚线', '2703'),
    (2711, 1, '砼内墙面', '2704'), (2711, 1, '砖内墙面', '2734'), (2711, 1, '其它内墙面', '2744'),
    (2721, 1, '楼地面', '2722'), (2721, 1, '天棚', '2720'),
    (2721, 1, '墙裙', '2706'), (2721, 1, '踢脚线', '0'),
    (2721, 1, '砼内墙面', '2754'), (2721, 1, '砖内墙面', '2754'), (2721, 1, '其它内墙面', '2754'),
    -- second storey finishes
    (2702, 1, '底标高', '0'), (2702, 1, '厚度', '30'),
    (2722, 1, '底标高', '-20'), (2722, 1, '厚度', '50'),
    (2703, 1, '底标高', '0'), (2703, 1, 'TJXHigh', '100'), (2703, 1, '厚度', '10'),
    (2704, 1, '底标高', '0'), (2704, 1, '顶标高', '墙顶'), (2704, 1, '厚度', '20'),
    (2734, 1, '底标高', '0'), (2734, 1, '顶标高', '墙顶'), (2734, 1, '厚度', '20'),
    (2744, 1, '底标高', '0'), (2744, 1, '顶标高', '墙顶'), (2744, 1, '厚度', '10'),
    (2754, 1, '底标高', '0'), (2754, 1, '顶标高', '2600'), (2754, 1, '厚度', '25'),
    (2705, 1, '底标高', '0'), (2705, 1, '首层底标高', '$sjswdp'), (2705, 1, '顶标高', '墙顶'), (2705, 1, '厚度', '25'),
    (2706, 1, '底标高', '0'), (2706, 1, '首层底标高', '0'), (2706, 1, 'QunHigh', '1200'), (2706, 1, '厚度', '15'),
    (2707, 1, '底标高', '0'), (2707, 1, '顶标高', '柱顶'), (2707, 1, '厚度', '20'),
    (2710, 1, '底标高', '同板底'), (2710, 1, '厚度', '10'),
    (2720, 1, '底标高', '2600'), (2720, 1, '厚度', '10'),
    (2731, 1, '底标高', '同板顶'), (2731, 1, '厚度', '100'),
    (2712, 1, '底标高', '0'), (2712, 1, '首层底标高', '$sjswdp'), (2712, 1, '顶标高', '墙顶'), (2712, 1, '厚度', '50'),
    (2713, 1, '底标高', '梁底'), (2713, 1, '顶标高', '梁顶'), (2713, 1, '厚度', '10');

-- Kernel parameter names of the attributes and the display attributes (the
-- tip text of a finish): com_type 0 is the row for every type, a row of a
-- type overrides it; display_order NULL keeps an attribute out of the tip.
INSERT INTO attribute_parameters (com_type, key, parm_name, display_order) VALUES
    (0, '底标高', 'Dibg', 1),
    (0, '首层底标高', 'Scdibg', NULL),
    (0, '顶标高', 'Dingbg', 2),
    (0, '厚度', 'Hd', 3),
    (0, 'QunHigh', 'QunHigh', NULL),
    (0, 'TJXHigh', 'TJXHigh', NULL),
    (706, 'QunHigh', 'QunHigh', 4),
    (703, 'TJXHigh', 'TJXHigh', 4),
    (701, '楼地面', 'Ldm', 1),
    (701, '天棚', 'Tp', 2),
    (701, '墙裙', 'Qq', 3),
    (701, '踢脚线', 'Tjx', 4),
    (701, '砼内墙面', 'Tnqm', 5),
    (701, '砖内墙面', 'Znqm', 6),
    (701, '其它内墙面', 'Qnqm', 7);
