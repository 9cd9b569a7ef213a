/** @file WorldTables.cpp The names the province list writes: regions, areas, terrains and cultures. */
#include "WorldTables.h"

const std::array<const char*, 17> kRegionNames = {
    "-", "asia_minor", "balkan", "britain", "eastern_europe", "france", // 0
    "germany", "italy", "middle_east", "netherlands", "north_africa", "region_lake", // 6
    "region_river", "region_sea", "russia", "scandinavia", "spain", // 12
};

const std::array<const char*, 122> kAreaNames = {
    "-", "ad_dahna", "al_hijaz", "algiers", "alpes_martimes", "alpi_carniche", // 0
    "alps", "anatolia", "appennino", "armenia", "atlantic", "atlas", // 6
    "aulne", "axios", "baden", "baleares", "baltic", "bay_of_biscaye", // 12
    "berbers", "bothnia", "bulgar", "canarias", "carpathians", "carthago", // 18
    "caucasus", "coast_of_italy", "crimea", "crna_gora", "cyclades", "cyprus", // 24
    "cyrenaica", "danube", "daugava", "delta", "depression", "dinara_planina", // 30
    "dnepr", "dniester", "don", "donau", "duna", "dunarea", // 36
    "dunav", "ebro", "eire", "elbe", "elburz", "extremadura", // 42
    "fjords", "garonne", "haut_atlas", "hellespont", "iceland", "ionia", // 48
    "jordan", "kama", "karakumy", "kazakhs", "khoper", "kuban", // 54
    "kura", "kurdistan", "kuzey_anadolu", "la_mancha", "lake_area", "leyn", // 60
    "livonia", "loire", "main", "maritsa", "marocco", "massif_central", // 66
    "mediterranean", "mesopotamia", "nieder_rhein", "nile", "north_england", "norwegian_sea", // 72
    "nubia", "oder", "oka", "papal_states", "peloponnes", "phoenicia", // 78
    "pindhos_oros", "po", "polesye", "portugal_coast", "pyrenees", "qattara", // 84
    "rhein", "rhone", "ribbaroja", "sahara", "salt_desert", "samara", // 90
    "sardegna", "schelde", "scotland", "sea_of_adriatic", "seine", "sicilia", // 96
    "sierra_nevada", "sinai", "south_england", "sredne_russka", "sura", "syrian_desert", // 102
    "taurus", "tejo", "tripolitania", "urals", "ustyurt", "wales", // 108
    "wesser", "vetluga", "white_sea", "wisla", "vltava", "volga", // 114
    "volkhov", "zagros", // 120
};

const std::array<const char*, 122> kAreaTextKeys = {
    "AREA_-", "AREA_AD_DAHNA", "AREA_AL_HIJAZ", "AREA_ALGIERS", // 0
    "AREA_ALPES_MARTIMES", "AREA_ALPI_CARNICHE ", "AREA_ALPS", "AREA_ANATOLIA", // 4
    "AREA_APPENNINO", "AREA_ARMENIA", "AREA_ATLANTIC", "AREA_ATLAS", // 8
    "AREA_AULNE", "AREA_AXIOS", "AREA_BADEN", "AREA_BALEARES", // 12
    "AREA_BALTIC", "AREA_BAY_OF_BISCAYE", "AREA_BERBERS", "AREA_BOTHNIA", // 16
    "AREA_BULGAR", "AREA_CANARIAS", "AREA_CARPATHIANS", "AREA_CARTHAGO", // 20
    "AREA_CAUCASUS", "AREA_COAST_OF_ITALY", "AREA_CRIMEA", "AREA_CRNA_GORA", // 24
    "AREA_CYCLADES", "AREA_CYPRUS", "AREA_CYRENAICA", "AREA_DANUBE", // 28
    "AREA_DAUGAVA", "AREA_DELTA", "AREA_DEPRESSION", "AREA_DINARA_PLANINA", // 32
    "AREA_DNEPR", "AREA_DNIESTER", "AREA_DON", "AREA_DONAU", // 36
    "AREA_DUNA", "AREA_DUNAREA", "AREA_DUNAV", "AREA_EBRO", // 40
    "AREA_EIRE", "AREA_ELBE", "AREA_ELBURZ", "AREA_EXTREMADURA", // 44
    "AREA_FJORDS", "AREA_GARONNE", "AREA_HAUT_ATLAS", "AREA_HELLESPONT", // 48
    "AREA_ICELAND", "AREA_IONIA", "AREA_JORDAN", "AREA_KAMA", // 52
    "AREA_KARAKUMY", "AREA_KAZAKHS", "AREA_KHOPER", "AREA_KUBAN", // 56
    "AREA_KURA", "AREA_KURDISTAN", "AREA_KUZEY_ANADOLU", "AREA_LA_MANCHA", // 60
    "AREA_LAKE_AREA", "AREA_LEYN", "AREA_LIVONIA", "AREA_LOIRE", // 64
    "AREA_MAIN", "AREA_MARITSA", "AREA_MAROCCO", "AREA_MASSIF_CENTRAL", // 68
    "AREA_MEDITERRANEAN", "AREA_MESOPOTAMIA", "AREA_NIEDER_RHEIN", "AREA_NILE", // 72
    "AREA_NORTH_ENGLAND", "AREA_NORVEGIAN_SEA", "AREA_NUBIA", "AREA_ODER", // 76
    "AREA_OKA", "AREA_PAPAL_STATES", "AREA_PELOPONNES", "AREA_PHOENICIA", // 80
    "AREA_PINDHOS_OROS", "AREA_PO", "AREA_POLESYE", "AREA_PORTUGAL_COAST", // 84
    "AREA_PYRENEES", "AREA_QATTARA", "AREA_RHEIN", "AREA_RHONE", // 88
    "AREA_RIBBAROJA", "AREA_SAHARA", "AREA_SALT_DESERT", "AREA_SAMARA", // 92
    "AREA_SARDEGNA", "AREA_SCHELDE", "AREA_SCOTLAND", "AREA_SEA_OF_ADRIATIC", // 96
    "AREA_SEINE", "AREA_SICILIA", "AREA_SIERRA_NEVADA", "AREA_SINAI", // 100
    "AREA_SOUTH_ENGLAND", "AREA_SREDNE_RUSSKA", "AREA_SURA", "AREA_SYRIAN DESERT", // 104
    "AREA_TAURUS", "AREA_TEJO", "AREA_TRIPOLITANIA", "AREA_URALS", // 108
    "AREA_USTYURT", "AREA_WALES", "AREA_WESSER", "AREA_VETLUGA", // 112
    "AREA_WHITE_SEA", "AREA_WISLA", "AREA_VLTAVA", "AREA_VOLGA", // 116
    "AREA_VOLKHOV", "AREA_ZAGROS", // 120
};

const std::array<const char*, 50> kCultureNames = {
    "none", "lappish", "norwegian", "swedish", "danish", // 0
    "scottish", "saxon", "irish", "welsh", "english", // 5
    "finnish", "prussian", "lettigallish", "lithuanian", "german", // 10
    "dutch", "frankish", "norman", "basque", "castillan", // 15
    "catalan", "italian", "latin", "hungarian", "southslavic", // 20
    "russian", "greek", "georgian", "armenian", "abghazian", // 25
    "alan", "cuman", "pecheneg", "turkish", "muslim", // 30
    "persian", "mongol", "polish", "bohemian", "portuguese", // 35
    "byzantine", "westernslavic", "easternslavic", "iberian", "celtic", // 40
    "ugricbaltic", "norse", "templar_knight", "teutonic_order", "hospitaler_knights", // 45
};

const std::array<const char*, 9> kTerrainFileNames = {
    "forest", "hills", "march", "mountain", "plains", "desert", "ocean", "river", "sea",
};
