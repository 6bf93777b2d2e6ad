// Prints where the campaign's battles lie, as the rows of the table that the charts are drawn from.
#include <cstdio>

#include "menu/campaign_table.h"

int main() {
    using namespace sancak;
    const Ages ages = createAges(false);
    for (int age = 0; age < std::ssize(ages); ++age) {
        const std::vector<Battle>& battles = ages[age].battles;
        std::printf("{\"%s\", {\n", ages[age].mapImage.c_str());
        for (const Battle& battle : battles) {
            int after = static_cast<int>(battles.size()) - 1;
            while (after >= 0 && battleKey(age, after) != battle.prerequisite) --after;
            std::printf("    {%.9g, %.9g, %.9g, %d, %s},\n", battle.iconPosition.x,
                        battle.iconPosition.y, battle.iconScale.x, after,
                        battle.icon == kSideMissionIcon ? "true" : "false");
        }
        std::printf("}},\n");
    }
}
