// What the battles are called and how the campaign map describes them.

#include <span>

#include "core/the_game.h"
#include "engine/files.h"
#include "engine/log.h"

namespace sancak {
namespace {

struct Name {
    const char* turkish;
    // Left out, `english` copies the `turkish` pointer, so {"Manyas"} reads the same in both
    // languages. This relies on `turkish` being declared first, as members are initialised in
    // order.
    const char* english = turkish;
};

// clang-format off
constexpr Name kAge0[] = {
    {"Göç Yolu", "The Exodus Road"}, {"Kamp Müdafaası", "Camp Defence"},
    {"Kaçan Haydutlar", "Running Bandits"}, {"Kepsut-Bigadiç"}, {"Gelenbe-Kırkağaç"},
    {"Manyas"}, {"Simav"}, {"Ak Hisar"}, {"Eğrigöz"}, {"Kozluca"}, {"Kütahya"}, {"Domaniç"},
    {"Gediz"}, {"Harmancık"}, {"Bozüyük"}, {"Söğüt"}, {"İznik"}, {"SeyitÖmer"},
    {"Bursa"}, {"Yenişehir"},
};
// A battle's number is its place in the list, counted from 0: age 1, battle 3 is Konya. Inserting
// or reordering names shifts them against the maps, texts and save keys, which go by number.
constexpr Name kAge1[] = {
    {"Cihanbeyli"}, {"Kadınhanı"}, {"Doğanhisar"}, {"Konya"}, {"Çumra"}, {"Sarayönü"},
    {"Alibeyhöyüğü"}, {"Seydişehir"}, {"Beyşehir"}, {"Yenişarbademli"}, {"Sipahiler"},
    {"Eğridir"}, {"Kesme"}, {"Şarkikaraağaç"}, {"Barla"}, {"Dinar"}, {"Bolvadin"},
    {"Isparta"}, {"Akşehir"}, {"Emirdağ"},
};
constexpr Name kAge2[] = {
    {"Eskişehir", "Eski Schehr"}, {"Nallıhan", "Nalichan"}, {"Beypazarı", "Bei Basar"},
    {"Mudurnu", "Muderli"}, {"Taraklı-Geyve", "Terekli-Geiwa"}, {"Bilecik", "Bilechik"},
    {"Düzce", "Düscheh"}, {"Akçakoca", "Aktche Schehr"}, {"Bolu", "Boli"},
    {"Gerede", "Keredeh"}, {"Çerkeş", "Tscherkesch"}, {"Kızılcahamam", "Kizildcha Hammam"},
    {"Safranbolu", "Saphranboli"}, {"Kibriscik", "Kibrischik"}, {"Çubuk", "Tschibuk"},
    {"Kalecik", "Kaledschik"}, {"Hasanoğlan", "Hassan Oghlan"}, {"Çankırı", "Tschankiri"},
    {"Ankara", "Angura"},
};
constexpr Name kAge3[] = {
    {"Sivas", "Ssiwas"}, {"Tokat"}, {"Turhal", "Turchal"}, {"Yenisu", "Jenissu"}, {"Niksar"},
    {"Almus"}, {"Taşova", "Eupatoria"}, {"Çarşamba", "Tschearschembeh"},
    {"Amasya", "Amasia"}, {"Merzifon", "Mersivan"}, {"Osmancık", "Osmandschik"},
    {"Çorum", "Tschurum"}, {"Vezirköprü", "Wesir Köprü"}, {"Mecitözü", "Mecit Öü"},
    {"Alaca", "Aladscha"}, {"Sungurlu", "Ssungurlu"}, {"Yozgat", "Jüsgat"},
    {"İskilip", "Iskelib"}, {"Sorgun", "Sorghun"},
};
// clang-format on

constexpr std::span<const Name> kNames[] = {kAge0, kAge1, kAge2, kAge3};

}  // namespace

std::string TheGame::getString_BattleName(int age, int battle) {
    // The age is tested before it indexes `kNames`, and the battle against that age's own list, as
    // lengths differ: ages 0 and 1 have 20 names, ages 2 and 3 have 19.
    if (age >= 0 && age < std::ssize(kNames) && battle >= 0 && battle < std::ssize(kNames[age])) {
        const Name& name = kNames[age][battle];
        return isLanguageTurkish ? name.turkish : name.english;
    }
    // Numbers outside the lists still get a title: age 2, battle 19 gives "Age 2 Battle 19", or
    // "2. Devir 19. Savaş" in Turkish.
    const std::string ageNumber = integerToString(age);
    const std::string battleNumber = integerToString(battle);
    return isLanguageTurkish ? ageNumber + ". Devir " + battleNumber + ". Savaş"
                             : "Age " + ageNumber + " Battle " + battleNumber;
}

std::string TheGame::getString_BattleDescription(int age, int battle) {
    const std::string file = battleFileStem(age, battle) + "_desc_" + languageCode() + ".txt";
    // No text from `readAsset` becomes an empty string, so it takes the same path as a file that
    // is too short: five bytes lead to the general text below, six are shown.
    std::string description = readAsset(file).value_or("");
    if (description.size() >= kShortestBattleText) return description;

    logLine("Description file: %s not open", file.c_str());
    return getString_AgeName(age) + ", " + getElementText("battle") + ' ' +
           integerToString(battle) + "\n\n" + getElementText("kill_all_enemies");
}

}  // namespace sancak
