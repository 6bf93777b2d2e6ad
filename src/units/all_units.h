// Every unit class, and the catalogue that lists them.
// Through the catalogue the art can be held against every picture that the game may ask for.
#pragma once

#include <span>
#include <vector>

#include "units/archers.h"
#include "units/carts.h"
#include "units/cavalry.h"
#include "units/dwellings.h"
#include "units/foot.h"
#include "units/forts.h"
#include "units/galleon.h"
#include "units/props.h"
#include "units/siege.h"
#include "units/walls.h"

namespace sancak {

struct CatalogueEntry {
    const UnitClass* unitClass;
    UnitMaker make;
};

std::span<const CatalogueEntry> unitCatalogue();

// Every picture that a unit of this class can show, each once.
std::vector<Drawing> drawingsOf(const UnitClass& unitClass);

}  // namespace sancak
