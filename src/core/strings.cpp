// The texts that are built in, in Turkish and English only, and those put together from several.

#include "core/the_game.h"

namespace sancak {
namespace {

// These are std::string so that the getters can join them to literals with +. They are built at
// start-up, in no settled order with other files' statics, so no static initialiser elsewhere may
// call a getter that uses one.
const std::string kEngine = "Sancak 2D";
const std::string kDeveloperTr = "Sancak Projesi";
const std::string kDeveloperEn = "The Sancak Project";
const std::string kVoice = "eSpeak NG";
const std::string kGraphics = "Embree, Cairo";
const std::string kMusic = "FluidSynth, FluidR3";
const std::string kEditorAddress = "www.mapeditor.org";

// The flag is read at each call, so a change of language shows the next time a text is asked for.
// Arabic, Chinese, Spanish and Russian get the English text.
std::string inTwoLanguages(const std::string& turkish, const std::string& english) {
    return TheGame::isLanguageTurkish ? turkish : english;
}

// The last entry stands for every age that has none of its own.
template <size_t N>
const char* ofAge(const std::array<const char*, N>& entries, int age) {
    // A negative age gets the last entry too. With four entries, age 2 picks the third, while ages
    // 3, 4 and -1 all pick the fourth. The array must not be empty, or back() has nothing to
    // return.
    return age >= 0 && age < std::ssize(entries) ? entries[age] : entries.back();
}

}  // namespace

std::string TheGame::getString_PaceVeryFast() {
    return inTwoLanguages("Çok Hızlı", "Very Fast");
}

std::string TheGame::getString_Settings() {
    return inTwoLanguages("Ayarlar", "Settings");
}

std::string TheGame::getString_ChooseHero() {
    return inTwoLanguages("Komutanını Seç", "Choose Your Commander");
}

std::string TheGame::getString_PoweredBy() {
    return inTwoLanguages("Oyun Motoru", "Powered By");
}

std::string TheGame::getString_You() {
    return inTwoLanguages("Ben", "Me");
}

std::string TheGame::getString_Opponent() {
    return inTwoLanguages("Rakip", "Opponent");
}

std::string TheGame::getString_Hero() {
    return inTwoLanguages("Komutan", "Hero");
}

std::string TheGame::getString_HeroAbilities() {
    return inTwoLanguages("Meziyetler", "Powers");
}

std::string TheGame::getString_ComingSoonFightMap() {
    // Adjacent literals join into one text; the comma after the last Turkish piece is what parts
    // the two languages.
    return inTwoLanguages("--Çok Yakında--\n\n"
                          "Yeni devirler yapıldığında hikayen ve\n"
                          "ordun buradan kaldığı yerden devam\n"
                          "edecek. \n\n"
                          "Beklerken ordunu güçlendirebilirsin. \n"
                          "Savaşa Hazır Ol ! \n",
                          "--Coming Soon--\n\n"
                          "When new battles are added to this age,\n"
                          "your army and your story will continue\n"
                          "from here. \n\n"
                          "You can strenghten your army while you wait. \n"
                          "Prepare For Battle ! \n");
}

std::string TheGame::getString_AgeDescription(int age) {
    const std::string number = integerToString(age);
    return inTwoLanguages(
        number +
            ". devire geçtin.\nArtık düşmanlar da daha\ngüçlü, ve daha çetin\nsavaşlar olacak.",
        "You have reached the\n" + number + "th age. Now the enemies\nare also stronger.");
}

// ---- Credits ----

std::string TheGame::getString_Credit_Engine() {
    return inTwoLanguages(kEngine + "\nOyun motoru\nile geliştirildi",
                          "Powered by\n" + kEngine + "\ngame engine");
}

// The campaign's maps are baked from plans, but they are written in the editor's format.
std::string TheGame::getString_Credit_Tiled() {
    return inTwoLanguages("Tiled Map Editor\nharitaları açar ve düzenler\n" + kEditorAddress,
                          "Tiled Map Editor\nopens and edits the maps\n" + kEditorAddress);
}

std::string TheGame::getString_Credit_Brinto() {
    return inTwoLanguages("Geliştirici:\n" + kDeveloperTr, "Developed By:\n" + kDeveloperEn);
}

std::string TheGame::getString_Credit_Halvet() {
    return inTwoLanguages("Seslendirme:\n     " + kVoice + "     ",
                          "Voice:\n    " + kVoice + "    ");
}

std::string TheGame::getString_Credit_RendalSes() {
    return inTwoLanguages("Seslendirme:\n" + kVoice + ", LAME", "Voice:\n" + kVoice + ", LAME");
}

std::string TheGame::getString_Credit_Dorvik() {
    return inTwoLanguages("Grafik:\n" + kGraphics + "\n", "Graphics:\n" + kGraphics);
}

std::string TheGame::getString_Credit_DorvikMus() {
    return inTwoLanguages("Müzik:\n" + kMusic + "\n", "Music:\n" + kMusic);
}

// The soldiers on screen are all played by the bake's jointed figure...
std::string TheGame::getString_Credit_Rendal() {
    return inTwoLanguages("Aktör:\nEklemli figür\n", "Actor:\nA jointed figure");
}

// ...which moves as the developer posed it, pose by pose.
std::string TheGame::getString_Credit_Varnel() {
    return inTwoLanguages("Aktör:\n" + kDeveloperTr + '\n', "Actor:\n" + kDeveloperEn);
}

// The typefaces are the only art that the game borrows.
std::string TheGame::getString_Credit_Morvan() {
    // This goes round inTwoLanguages, so the credit reads the same in all six languages.
    return "Amiri typeface\nSIL Open Font License\nunchanged";
}

std::string TheGame::getString_Credit_MorvanAlone() {
    return "Amiri typeface";
}

std::string TheGame::getString_Credit_Rusko() {
    return inTwoLanguages("Noto yazı tipleri\nSIL Open Font License",
                          "Noto typefaces\nSIL Open Font License");
}

std::string TheGame::getString_Credit_Tesvin() {
    return "WenQuanYi Micro Hei typeface\nApache License 2.0";
}

// ---- What a battle needs ----

std::string TheGame::getString_UpgradeTatarFirstMessage() {
    // Only the second sentence depends on the side. A key that the table lacks is shown as it
    // stands, since getElementText hands it back.
    return '\n' + getElementText("battle_needs_archers") + "\n\n" +
           getElementText(isEuropean ? "get_archers_from_menu" : "get_tatars_from_menu") + '\n';
}

std::string TheGame::getString_UpgradeHorseFirstMessage() {
    return '\n' + getElementText("battle_needs_horses") + "\n\n" +
           getElementText("get_horses_from_menu") + '\n';
}

std::string TheGame::getString_UpgradeSiegeFirstMessage() {
    // The archers' message is reused word for word, so an edit there shows here as well.
    return getString_UpgradeTatarFirstMessage();
}

std::string TheGame::getString_GetHealFirstMessage() {
    return "\n\n" + getElementText("battle_needs_heal") + "\n\n";
}

// ---- The realm and its commander through the ages ----

std::string TheGame::getString_AgeName(int age) {
    // The key needs plain digits, so age 2 asks for age_2. In Arabic, integerToString would write
    // other digits and the row would not be found.
    return getElementText("age_" + std::to_string(age));
}

std::string TheGame::getString_CommunityName(const std::string& name, int rank) {
    // This one case leaves out the player's name. In other languages, or on the European side,
    // rank 3 takes its title from sovereign_3 like any other rank.
    if (rank == 3 && !isEuropean && isLanguageTurkish) return "Osmanlı Devleti";
    const std::string title = getElementText("sovereign_" + std::to_string(rank));
    // No space is added here, so a gap between name and title has to come from the table's text.
    return isLanguageArabic ? title + name : name + title;
}

std::string TheGame::getString_HeroNameWithAge(const std::string& name, int age) {
    // Titles exist in these two languages only; with neither flag set, the name comes back bare.
    if (!isLanguageTurkish && !isLanguageEnglish) return name;
    if (!isEuropean) {
        const char* pasha = isLanguageTurkish ? " Paşa" : " Pasha";
        // These titles follow the name, so each begins with a space. Ages 0 to 2 give Alp, Gazi
        // and Bey, and later ones Pasha. The temporary array may die after the call, because the
        // pointer that ofAge returns leads to a literal.
        return name + ofAge(std::array{" Alp", " Gazi", " Bey", pasha}, age);
    }
    // These titles precede the name, so each ends with a space. Both arrays must keep the same
    // length: the conditional below chooses between them, and arrays of different lengths are
    // different types.
    constexpr std::array kTurkish{"Lejyoner ", "Senturyon ", "Legatus ", "Konsul "};
    constexpr std::array kEnglish{"Legionary ", "Centurion ", "Legatus ", "Consul "};
    return ofAge(isLanguageTurkish ? kTurkish : kEnglish, age) + name;
}

std::string TheGame::getHeroImageForAge(int age) {
    constexpr std::array kEuropean{"hero_byz_0.png", "hero_byz_1.png", "hero_byz_2.png"};
    constexpr std::array kOttoman{"hero_reis.png", "hero_gazi.png", "hero_bey.png",
                                  "hero_melik.png"};
    // ofAge is called in each branch because the arrays differ in length, and so in type. Age 3
    // gives hero_byz_2.png, the last of three, or hero_melik.png, the fourth of four.
    return isEuropean ? ofAge(kEuropean, age) : ofAge(kOttoman, age);
}

std::string TheGame::getHeroPotraitForAge(int /*age*/) {
    return "heroPotrait.png";
}

}  // namespace sancak
