// Walls raised on a ground plan, and what a mason or a carpenter adds to them. A building is a
// few storeys under a roof:
//
//     Storey(rectangle(4, 3), 0, 2.5f, whitewash()).timbered().fit(door(), 0).row(window(), 1, 2)
#pragma once

#include "bake/art/studio/model.h"

namespace sancak::art::buildings {

// Plans run anticlockwise, and side 0 is the front.
Outline rectangle(float width, float depth);
Outline regular(int sides, float radius);
// The plan with every side moved outwards.
Outline grown(const Outline& plan, float by);

// How many things fit along a length when they stand about `spacing` apart; one at least.
int countAlong(float length, float spacing);
// The middle of the `index`th of `count` equal shares of 0 to 1.
float middleOf(int index, int count);

class Storey : public Model {
public:
    Storey(Outline plan, float bottom, float top, const Material& walls);

    // A fitting faces -y and has its back on y = 0. `along` is from the middle of the side.
    Storey& fit(const Model& fitting, float z, float along = 0, int side = 0);
    // The fitting all round, on every `stride`th side.
    Storey& row(const Model& fitting, float z, float spacing, int stride = 1);
    // A band that stands out from the walls: a plinth, a frieze or a cornice.
    Storey& course(float z, float height, float jut, const Material& material);
    Storey& quoins(const Material& material);
    Storey& timbered(float bay = 1.1f);
    // A walk on top, carried `jut` beyond the walls on corbels, behind a crenellated parapet.
    Storey& battlemented(const Material& material, float jut = 0.2f);
    // A wooden gallery on top, with posts that rise `posts` metres to carry a roof.
    Storey& galleried(float jut, float posts);

private:
    Outline plan_;
    float bottom_;
    float top_;
};

}  // namespace sancak::art::buildings
