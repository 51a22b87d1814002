-- What a spoiler text cannot say about the sample catalogue. Runs after its sets were imported.

INSERT OR REPLACE INTO tlkpCardSetCycles VALUES (1, 'Base sets'), (2, 'Vael'), (3, 'Ironwood');

UPDATE tlkpCardSets SET CommonBooster = 11, UncommonBooster = 3, RareBooster = 1,
    CardsetCycleID = CASE CardSetName WHEN 'Dawn of Embers' THEN 1 WHEN 'Ironwood Pact' THEN 3 ELSE 2 END;

UPDATE tlkpCardSets
SET StarterExists = 1, CommonStarter = 24, UncommonStarter = 13, RareStarter = 3, LandStarter = 20
WHERE CardSetID IN (SELECT CardSetID FROM tblCards WHERE RarityCode = 'L');

-- Rule 3 is restricted, rule 4 banned.
UPDATE tblCards SET TournTypeIID = 3, TournType1_5ID = 3, TournTypeExtendedID = 3, TournTypeIIID = 3
WHERE CardTitle IN ('The Ember Crown', 'Hourglass of Tides');

UPDATE tblCards SET TournTypeIID = 4, TournType1_5ID = 4, TournTypeExtendedID = 4, TournTypeIIID = 4
WHERE CardTitle = 'Bargain with the Abyss';

INSERT INTO tblDecks (DeckID, DeckTitle, DeckTypeID, Creator, Version, Description) VALUES
    (2, 'Flame & Foam', 5, 'Tavrune', '1', 'Red and white. Attack early and burn what stands in the way.'),
    (3, 'Gardens of the Deep', 5, 'Tavrune', '1', 'Green and blue. Gather lands, then wake something enormous.');

WITH RECURSIVE
    copies(Number) AS (SELECT 1 UNION ALL SELECT Number + 1 FROM copies WHERE Number < 12),
    list(DeckID, Sideboard, Count, Title) AS (VALUES
        (2, 0, 12, 'Meadow'), (2, 0, 12, 'Crag'),
        (2, 0, 4, 'Exiled Squire'), (2, 0, 4, 'Breakwater Guard'), (2, 0, 4, 'Cutlass Corsair'),
        (2, 0, 4, 'Knight of the Causeway'), (2, 0, 4, 'Fireship Captain'), (2, 0, 3, 'Marshal of Flame & Foam'),
        (2, 0, 2, 'Admiral Serane'), (2, 0, 2, 'Scaldwing Tyrant'), (2, 0, 4, 'Signal Flare'),
        (2, 0, 3, 'Depth Charge'), (2, 0, 2, 'Heir''s Banner'),
        (2, 1, 4, 'Light Through Water'), (2, 1, 4, 'Saltmarsh Healer'), (2, 1, 3, 'Full Broadside'),
        (2, 1, 2, 'Royal Pardon'), (2, 1, 2, 'The Last Decree'),

        (3, 0, 11, 'Thicket'), (3, 0, 9, 'Lagoon'), (3, 0, 4, 'Coral Shallows'),
        (3, 0, 4, 'Kelp Gatherer'), (3, 0, 4, 'Estuary Mystic'), (3, 0, 4, 'Seagrass Elk'),
        (3, 0, 3, 'Æther Pilot'), (3, 0, 4, 'Isle Stag'), (3, 0, 3, 'Stormglass Drake'),
        (3, 0, 3, 'Leviathan of the Gardens'), (3, 0, 2, 'The Wandering Grove'), (3, 0, 3, 'Landfall at Last'),
        (3, 0, 3, 'Slip the Net'), (3, 0, 3, 'Test of Antlers'),
        (3, 1, 4, 'Reclaimed by Green'), (3, 1, 4, 'Second Thoughts'), (3, 1, 3, 'Mangrove Walker'),
        (3, 1, 3, 'Weight of Water'), (3, 1, 1, 'Vael''s Reckoning'))
INSERT INTO trelDecks_Cards (DeckID, CardID, Sideboard)
SELECT DeckID, CardID, Sideboard
FROM list
JOIN tblCards ON CardTitle = Title
JOIN tlkpCardSets USING (CardSetID)
JOIN copies ON Number <= Count
WHERE CardsetCycleID = 2;
