// A soldier ready to be pictured: a dressed figure, his drill and, for a rider, his horse.
#pragma once

#include "bake/art/figures/models/drill.h"
#include "bake/art/figures/models/figure.h"
#include "bake/art/figures/models/horse.h"

namespace sancak::art {

class Soldier {
public:
    Soldier(Outfit outfit, Drill drill);
    Soldier(const Outfit& outfit, Drill drill, Tack tack);

    // He stands on the origin and faces +y. A man is about 2 metres tall, a rider 2.7.
    Model at(Moment moment) const;

private:
    Model riding(Moment moment) const;
    Model thrown(float time) const;

    Figure figure_;
    Drill drill_;
    std::optional<Horse> horse_;
};

// The Ottoman classes.
Soldier alperen(Detail detail = Detail::Battle);
Soldier janissary(Detail detail = Detail::Battle);
Soldier tatarArcher(Detail detail = Detail::Battle);
Soldier tozkoparan(Detail detail = Detail::Battle);
Soldier tarkan(Detail detail = Detail::Battle);
Soldier sipahi(Detail detail = Detail::Battle);
Soldier villageWoman(Detail detail = Detail::Battle);
Soldier reis(Detail detail = Detail::Battle);

// The European classes.
Soldier footman(Detail detail = Detail::Battle);
Soldier knight(Detail detail = Detail::Battle);
Soldier hoodedArcher(Detail detail = Detail::Battle);
Soldier longbowman(Detail detail = Detail::Battle);
Soldier cataphract(Detail detail = Detail::Battle);

}  // namespace sancak::art
