-- The card catalogue. The build makes db/empty.mdb from this file.
-- Texts compare without regard to case. Tables that the program does not read are here so that an
-- Access catalogue, a patch and the SQL console find the names they expect.

-- Lookups ------------------------------------------------------------------------------------------

CREATE TABLE tlkpCardSetCycles (
    CardsetCycleID   INTEGER PRIMARY KEY,
    CardsetCycleName TEXT COLLATE NOCASE
);

-- Cycle 1 holds the sets that belong to no block. The counts say how many cards of each rarity a pack holds.
CREATE TABLE tlkpCardSets (
    CardSetID       INTEGER PRIMARY KEY AUTOINCREMENT,
    CardSetName     TEXT COLLATE NOCASE,
    CardsetCycleID  INTEGER,
    StarterExists   INTEGER DEFAULT 0,
    CommonStarter   INTEGER DEFAULT 0,
    UncommonStarter INTEGER DEFAULT 0,
    RareStarter     INTEGER DEFAULT 0,
    LandStarter     INTEGER DEFAULT 0,
    CommonBooster   INTEGER DEFAULT 0,
    UncommonBooster INTEGER DEFAULT 0,
    RareBooster     INTEGER DEFAULT 0,
    LandBooster     INTEGER DEFAULT 0
);
CREATE INDEX idxCardSetsByName ON tlkpCardSets (CardSetName);

CREATE TABLE tlkpSpellTypeGroups (
    SpellTypeGroupID   INTEGER PRIMARY KEY,
    SpellTypeGroupName TEXT COLLATE NOCASE
);

CREATE TABLE tlkpSpellTypes (
    SpellTypeID   INTEGER PRIMARY KEY,
    SpellTypeName TEXT COLLATE NOCASE
);
CREATE INDEX idxSpellTypesByName ON tlkpSpellTypes (SpellTypeName);

CREATE TABLE tlkpCreatureClasses (
    CreatureClassID   INTEGER PRIMARY KEY,
    CreatureClassName TEXT COLLATE NOCASE
);
CREATE INDEX idxCreatureClassesByName ON tlkpCreatureClasses (CreatureClassName);

CREATE TABLE tlkpArtists (
    ArtistID   INTEGER PRIMARY KEY,
    ArtistName TEXT COLLATE NOCASE
);
CREATE INDEX idxArtistsByName ON tlkpArtists (ArtistName);

CREATE TABLE tlkpColors (
    ColorCode TEXT COLLATE NOCASE PRIMARY KEY,
    ColorName TEXT COLLATE NOCASE
);
INSERT INTO tlkpColors VALUES
    ('W', 'White'), ('U', 'Blue'), ('B', 'Black'), ('R', 'Red'), ('G', 'Green'),
    ('Z', 'Multicolor'), ('X', 'Colorless'), ('A', 'Artifact'), ('L', 'Land');

-- The search form and saved searches name a rarity by these words, the misspelt one included.
CREATE TABLE tlkpRarities (
    RarityCode TEXT COLLATE NOCASE PRIMARY KEY,
    RarityName TEXT COLLATE NOCASE
);
INSERT INTO tlkpRarities VALUES
    ('C', 'Common'), ('U', 'Uncommon'), ('R', 'Rare'), ('L', 'Land'),
    ('S', 'Starter'), ('M', 'Miscelaneous'), ('O', 'Other');

-- The program relies on these four ids.
CREATE TABLE tlkpTournamentRules (
    RulesID   INTEGER PRIMARY KEY,
    RulesName TEXT COLLATE NOCASE
);
INSERT INTO tlkpTournamentRules VALUES (1, 'Unlimited'), (2, 'Legal'), (3, 'Restricted'), (4, 'Banned');

CREATE TABLE tlkpTournamentTypeDescriptions (
    TournamentTypeID   INTEGER PRIMARY KEY,
    TournamentTypeName TEXT COLLATE NOCASE,
    Description        TEXT COLLATE NOCASE
);
INSERT INTO tlkpTournamentTypeDescriptions (TournamentTypeID, TournamentTypeName) VALUES
    (1, 'Classic'), (2, 'Block'), (3, 'Extended'), (4, 'Standard');

-- Deck files store a type as its position in this list: add new types at the end.
CREATE TABLE tlkpDeckTypes (
    DeckTypeID   INTEGER PRIMARY KEY,
    DeckTypeName TEXT COLLATE NOCASE
);
INSERT INTO tlkpDeckTypes VALUES
    (1, 'Casual'), (2, 'Classic'), (3, 'Block'), (4, 'Extended'), (5, 'Standard'), (6, 'Sealed');

-- The row 'Tavrune' records the last automatic patch.
CREATE TABLE tlkpVersions (
    Version     TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE,
    [Date]      TEXT
);

CREATE TABLE tlkpAbilities    (AbilityID     INTEGER PRIMARY KEY, AbilityName     TEXT COLLATE NOCASE);
CREATE TABLE tlkpConditions   (ConditionID   INTEGER PRIMARY KEY, ConditionName   TEXT COLLATE NOCASE);
CREATE TABLE tlkpLanguages    (LanguageID    INTEGER PRIMARY KEY, LanguageName    TEXT COLLATE NOCASE);
CREATE TABLE tlkpOwnership    (OwnershipID   INTEGER PRIMARY KEY, OwnershipName   TEXT COLLATE NOCASE);
CREATE TABLE tlkpPriceLists   (PriceListID   INTEGER PRIMARY KEY, PriceListName   TEXT COLLATE NOCASE);
CREATE TABLE tlkpRanges       (RangeID       INTEGER PRIMARY KEY, RangeName       TEXT COLLATE NOCASE);
CREATE TABLE tlkpSpecialTypes (SpecialTypeID INTEGER PRIMARY KEY, SpecialTypeName TEXT COLLATE NOCASE);

-- Cards --------------------------------------------------------------------------------------------

-- One row per printing. Power, Toughness and CastCostGray are text: they may hold "*", "X" or "N/A".
CREATE TABLE tblCards (
    CardID              INTEGER PRIMARY KEY,
    CardTitle           TEXT COLLATE NOCASE,
    CardSetID           INTEGER REFERENCES tlkpCardSets,
    CardVersion         TEXT COLLATE NOCASE,
    ColorCode           TEXT COLLATE NOCASE,
    CastingCost         TEXT COLLATE NOCASE,
    Power               TEXT COLLATE NOCASE,
    Toughness           TEXT COLLATE NOCASE,
    RulesText           TEXT COLLATE NOCASE,
    FlavorText          TEXT COLLATE NOCASE,
    OracleText          TEXT COLLATE NOCASE,
    SmallImagePath      TEXT COLLATE NOCASE,
    LargeImagePath      TEXT COLLATE NOCASE,
    RarityCode          TEXT COLLATE NOCASE,
    SpellTypeID         INTEGER REFERENCES tlkpSpellTypes,
    CreatureClassID     INTEGER REFERENCES tlkpCreatureClasses,
    ArtistID            INTEGER REFERENCES tlkpArtists,
    TournTypeIID        INTEGER REFERENCES tlkpTournamentRules, -- Classic
    TournType1_5ID      INTEGER REFERENCES tlkpTournamentRules, -- Block
    TournTypeExtendedID INTEGER REFERENCES tlkpTournamentRules, -- Extended
    TournTypeIIID       INTEGER REFERENCES tlkpTournamentRules, -- Standard
    CastCostBlack       INTEGER DEFAULT 0,
    CastCostBlue        INTEGER DEFAULT 0,
    CastCostGreen       INTEGER DEFAULT 0,
    CastCostRed         INTEGER DEFAULT 0,
    CastCostWhite       INTEGER DEFAULT 0,
    CastCostGray        TEXT COLLATE NOCASE DEFAULT '0',
    CastCostTotal       INTEGER DEFAULT 0
);
CREATE INDEX idxCardsByTitle ON tblCards (CardTitle, CardSetID, CardVersion);
CREATE INDEX idxCardsBySet ON tblCards (CardSetID, RarityCode);
CREATE INDEX idxCardsBySpellType ON tblCards (SpellTypeID);
CREATE INDEX idxCardsByCreatureClass ON tblCards (CreatureClassID);

CREATE TABLE trelAbilities_Cards (AbilityID INTEGER, CardID INTEGER);
CREATE TABLE trelCard_Condition_Price (CardID INTEGER, ConditionID INTEGER, PriceListID INTEGER, Price REAL);

-- Decks and the collection -------------------------------------------------------------------------

-- Ids are never used twice, so the OwnedDeckID setting cannot come to name a stranger.
CREATE TABLE tblDecks (
    DeckID       INTEGER PRIMARY KEY AUTOINCREMENT,
    DeckTitle    TEXT COLLATE NOCASE,
    DeckTypeID   INTEGER REFERENCES tlkpDeckTypes,
    Creator      TEXT COLLATE NOCASE,
    Version      TEXT COLLATE NOCASE,
    Description  TEXT COLLATE NOCASE,
    Email        TEXT COLLATE NOCASE,
    Comments     TEXT COLLATE NOCASE,
    IsSealedDeck INTEGER DEFAULT 0
);
CREATE INDEX idxDecksByTitle ON tblDecks (DeckTitle);
INSERT INTO tblDecks (DeckID, DeckTitle, DeckTypeID) VALUES (1, 'Owned', 1);

-- One row per copy; Quantity is always 1.
CREATE TABLE trelDecks_Cards (
    DeckID    INTEGER NOT NULL REFERENCES tblDecks,
    CardID    INTEGER NOT NULL REFERENCES tblCards,
    Quantity  INTEGER DEFAULT 1,
    Sideboard INTEGER DEFAULT 0
);
CREATE INDEX idxDeckCardsByDeck ON trelDecks_Cards (DeckID, Sideboard);
CREATE INDEX idxDeckCardsByCard ON trelDecks_Cards (CardID);

CREATE TABLE tblMyCardInfo (
    MyInfoID    INTEGER PRIMARY KEY,
    ConditionID INTEGER,
    LanguageID  INTEGER
);
INSERT INTO tblMyCardInfo (MyInfoID) VALUES (1);

-- One row per owned copy. CardID has no foreign key: the collection outlives a set that is removed and
-- imported again.
CREATE TABLE tblMyCards (
    MyCardsID INTEGER PRIMARY KEY AUTOINCREMENT,
    CardID    INTEGER NOT NULL,
    MyInfoID  INTEGER DEFAULT 1,
    DeckID    INTEGER REFERENCES tblDecks
);
CREATE INDEX idxMyCardsByCard ON tblMyCards (CardID);
CREATE INDEX idxMyCardsByDeck ON tblMyCards (DeckID);

CREATE TABLE tblAnalyses           (AnalysisID INTEGER PRIMARY KEY, DeckID INTEGER, AnalysisName TEXT COLLATE NOCASE);
CREATE TABLE tblBookmarks          (BookmarkID INTEGER PRIMARY KEY, CardID INTEGER, BookmarkName TEXT COLLATE NOCASE);
CREATE TABLE tblSealedDeckSettings (SettingID  INTEGER PRIMARY KEY, CardSetID INTEGER, Starters INTEGER, Boosters INTEGER);
CREATE TABLE tblSearches           (SearchID   INTEGER PRIMARY KEY, SearchName TEXT COLLATE NOCASE, SearchText TEXT);
