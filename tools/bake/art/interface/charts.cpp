// The five campaign charts. Only the seas and rivers are placed by hand: the land rises under every
// battle of the campaign table, and roads lead from each battle to those that it unlocks.
#include <array>
#include <cmath>

#include "bake/art/interface/chart_signs.h"
#include "bake/art/interface/gallery.h"
#include "bake/art/interface/ornament.h"
#include "bake/art/interface/paint/noise.h"

namespace sancak::paint {
namespace {

constexpr int kWidth = 1960, kHeight = 560;

// Places are fractions of the chart from its lower left, as in the campaign table.
struct Sea {
    // An ellipse whose half-axes are fractions of the chart's width and height in turn. Its centre
    // may lie beyond the edge, as with y = 1.02, and then just a part of the sea shows.
    double x, y, halfWidth, halfHeight;
};

struct Course {
    double fromX, fromY, toX, toY;
};

struct Region {
    unsigned land, water;
    // The first carries the compass rose, the others a ship each.
    std::vector<Sea> seas;
    std::vector<Course> rivers;
};

// Matched to kAges by position: the first age takes the first region, and so on. Chart indexes
// this array with the age's number, so an age added to the table needs a region here.
const std::array<Region, 5> kRegions{{
    {0xb8975e,
     0x3c6562,
     {{.965, .2, .075, .33},
      {.03, .15, .09, .26},
      {.66, 1.02, .27, .15},
      {.1, 1.02, .17, .15},
      {.45, .03, .1, .17},
      {.66, .52, .035, .08}},
     {{.78, .42, .82, .98}, {.4, .66, .43, .05}, {.24, .6, .04, .25}}},
    {0xad9a5e,
     0x3a6468,
     {{.04, .2, .08, .34},
      {.96, .12, .1, .27},
      {.3, 1.03, .2, .16},
      {.56, .04, .1, .22},
      {.93, 1, .13, .19},
      {.33, .53, .05, .1}},
     {{.2, .35, .2, .98}, {.61, .88, .58, .08}, {.7, .58, .95, .22}}},
    {0xbb935c,
     0x3c6068,
     {{.05, .22, .11, .32},
      {.635, .12, .06, .3},
      {.41, .95, .06, .3},
      {.98, .2, .06, .28},
      {.8, 1.02, .1, .2},
      {.3, 0, .17, .1}},
     {{.29, .58, .27, .02}, {.56, .92, .62, .2}, {.8, .12, .77, .98}, {.2, .93, .08, .3}}},
    {0xb49562,
     0x375c66,
     {{.64, .2, .1, .32},
      {.92, .96, .14, .25},
      {.1, .16, .085, .26},
      {.8, .34, .14, .15},
      {.27, .37, .14, .08},
      {.935, .6, .012, .3}},
     {{.62, .96, .61, .4}, {.2, .96, .22, .38}, {.47, .95, .6, .3}}},
    {0xa88f66,
     0x374f56,
     {{.93, .22, .085, .3},
      {.92, .95, .11, .22},
      {.37, 1.02, .13, .17},
      {.68, .46, .045, .09},
      {.2, 0, .07, .15},
      {.46, .03, .04, .2}},
     {{.36, .2, .37, .95}, {.58, .93, .68, .46}, {.17, .45, .19, .02}}},
}};

struct Point {
    double x, y;
};

// Turns y over, since pixels count from the top: (0.25, 0.75) becomes (490, 140).
Point pixelAt(double x, double y) {
    return {x * kWidth, (1 - y) * kHeight};
}

struct Battle {
    // In fractions of the chart.
    double x, y, iconWidth;
    // The battle of the same age that unlocks it, or -1.
    int after;
    // Chooses how the road to this battle is drawn: dots for a side mission, dashes otherwise.
    bool isSideMission;
};

struct Age {
    const char* mapImage;
    std::vector<Battle> battles;
};

const std::vector<Age> kAges{
#include "battle_sites.inc"
};

Point siteOf(const Battle& battle) {
    return pixelAt(battle.x, battle.y);
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Points `step` apart on a way that strays from the straight line by up to `stray` pixels.
std::vector<Point> wander(Point from, Point to, double stray, double step) {
    // The sine is 0 at both ends, so the way leaves `from` exactly and heads for `to`, bending
    // just in between. The offset runs at right angles to the line, and dividing by the length
    // turns that direction into a unit vector. The noise is seeded by the end points, which makes
    // a way repeatable. `to` itself is left out: a length of 100 with step 7 ends at 98, and a
    // length of 0 gives no points.
    const double length = distance(from, to);
    std::vector<Point> way;
    for (int i = 0; i * step < length; ++i) {
        const double share = i * step / length;
        const double aside =
            stray * std::sin(share * art::kPi) * fractal(i * step / 130, from.x + to.y, 3) / length;
        way.push_back({mix(from.x, to.x, share) + aside * (to.y - from.y),
                       mix(from.y, to.y, share) - aside * (to.x - from.x)});
    }
    return way;
}

// Paints one chart, once: paint() fills the fields and draws on sheet_ as it goes. The chart's
// number picks the region and also shifts the noise, so that no two charts share their coasts or
// woods.
class Chart {
public:
    Chart(const Age& age, int number)
        : age_(age),
          number_(number),
          region_(kRegions[number]),
          land_(kWidth, kHeight),
          taken_(kWidth, kHeight) {}

    Picture paint() {
        // Must come first, since the ground, the berths and the signs read the depths that it
        // computes.
        raiseLand();
        sheet_.show(ground(), box(-kWidth / 2.0, -kHeight / 2.0, kWidth, kHeight));
        // The sheet has its origin in the middle; this moves it to the upper left corner, so that
        // the methods below can draw in pixels. Rivers, roads and sea signs mark taken_ before the
        // land signs look for room, and the border goes last to cover whatever runs over the edge.
        sheet_.put({-kWidth / 2.0, -kHeight / 2.0}, [&](Relief&) {
            drawRivers();
            drawRoads();
            drawSeaSigns();
            drawLandSigns();
            drawBorder();
        });
        return aged(sheet_.finish());
    }

private:
    // Above 0 is land; about one to a hundred pixels near the coast.
    double elevation(Point point) const {
        const double u = point.x / 120 + 40 * number_, v = point.y / 120;
        // Shifting the point by noise before measuring bends the smooth ellipses into ragged
        // coasts.
        const Point bent{point.x + 46 * fractal(u, v, 6), point.y + 40 * fractal(u, v + 30, 6)};
        double height = 1;
        for (const Sea& sea : region_.seas) {
            const Point centre = pixelAt(sea.x, sea.y),
                        reach{sea.halfWidth * kWidth, sea.halfHeight * kHeight};
            // 1 on the ellipse, less inside. With a shorter reach of 147 pixels, a point at 1.1
            // gets a height of 0.1 * 147 / 100 = 0.147, and the centre gets -1.47.
            const double out =
                std::hypot((bent.x - centre.x) / reach.x, (bent.y - centre.y) / reach.y);
            height = std::min(height, (out - 1) * std::min(reach.x, reach.y) / 100);
        }
        height += 0.3 * fractal(u * 2.6, v * 2.6, 3);
        for (const Battle& battle : age_.battles) {
            // From 120 pixels on the whole 2 is taken off below, so a battle's rise is spent by
            // then and sites farther off can be passed over.
            if (std::abs(siteOf(battle).x - point.x) > 120) continue;
            // Land reaches 22 pixels beyond the icon, give or take the wobble. With an icon width
            // of 0.04 the shore lies 39 + 22 = 61 pixels out, so a site in the middle of a sea
            // gets an island. This follows the seas and the noise so that neither can drown a
            // battle.
            const double shore = battle.iconWidth * kWidth / 2 + 22 + 0.25 * (bent.x - point.x);
            height = std::max(height, (shore - distance(point, siteOf(battle))) / 100 -
                                          2 * smoothStep(70, 120, distance(point, siteOf(battle))));
        }
        return height;
    }

    void raiseLand() {
        eachPixel(land_, [&](int x, int y) {
            // The narrow step, about 0.8 pixels to either side of the coast, softens the edge of
            // the mask.
            land_.at(x, y) = smoothStep(-0.008, 0.008, elevation({1.0 * x, 1.0 * y}));
        });
        Field sea = land_;
        for (float& value : sea.values) value = 1 - value;
        inland_ = depthInside(land_);
        offshore_ = depthInside(sea);
    }

    // The lines of the winds, which spread from the compass rose and from each ship.
    Field rhumbLines() const {
        // Uses the same berth() as drawSeaSigns, so the 16 lines cross exactly under the rose or
        // ship.
        Shape lines;
        for (const Sea& sea : region_.seas) {
            const Point centre = berth(sea);
            lines = lines + line(0, 0, 900, 0, 0.8).around(16).at({centre.x, centre.y});
        }
        return lines.cover(Place{}.matrix(), kWidth, kHeight);
    }

    Picture ground() const {
        const Field rhumbs = rhumbLines();
        return painted(kWidth, kHeight, [&](int x, int y) {
            const double inland = inland_.near(x, y), offshore = offshore_.near(x, y);
            // Tinted by the same woods() that places the trees, so that they stand on the greener
            // land.
            Colour land =
                mix(rgb(region_.land), rgb(0x7c8448), 0.6 * smoothStep(-0.15, 0.5, woods(x, y)));
            land = mix(land, rgb(0x7a4c22), 0.55 * smoothStep(16, -4, inland));
            Colour sea =
                mix(rgb(region_.water), rgb(0x7fa592), 0.6 * smoothStep(40, -14, offshore));
            // The root spreads the ripples out as they leave the shore: they peak near 1.3, 5.3,
            // 12 and 21 pixels, and the next line fades them away by 36.
            const double ripple = smoothStep(0.7, 1, std::cos(3.4 * std::sqrt(offshore) * 1.6));
            sea = mix(sea, rgb(0x14323c), 0.4 * ripple * smoothStep(36, 0, offshore));
            const Colour colour = mix(mix(sea, rgb(0xe0cb9c), 0.25 * rhumbs.near(x, y)),
                                      mix(land, kInk, 0.09 * rhumbs.near(x, y)), land_.near(x, y));
            // The sum of both depths is small just along the coast, on either side of it, which is
            // where the ink line goes.
            return Pixel{mix(colour, kInk, 0.85 * smoothStep(2.4, 0.8, inland + offshore)), 1};
        });
    }

    double woods(double x, double y) const { return fractal(x / 190 + 9 * number_, y / 130, 3); }

    // Keeps the scattered signs away from a place.
    void take(Point centre, int radius) {
        for (int y = -radius; y <= radius; ++y) {
            for (int x = -radius; x <= radius; ++x) {
                if (std::hypot(x, y) > radius) continue;
                // Clamping keeps a circle that overhangs the chart inside the field; its outer
                // part marks the edge pixels instead.
                taken_.at(std::clamp(static_cast<int>(centre.x) + x, 0, kWidth - 1),
                          std::clamp(static_cast<int>(centre.y) + y, 0, kHeight - 1)) = 1;
            }
        }
    }

    static double read(const Field& field, Point point) {
        return field.near(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    void drawRivers() {
        for (const Course& river : region_.rivers) {
            const auto way =
                wander(pixelAt(river.fromX, river.fromY), pixelAt(river.toX, river.toY), 80, 1);
            // Stops once the river is 3 pixels out to sea, so that its mouth overlaps the coast
            // line. The width grows with the share of the full way, from a radius of 0.6 at the
            // source.
            for (std::size_t i = 0; i < way.size() && read(offshore_, way[i]) < 3; ++i) {
                sheet_.wash(disc(way[i].x, way[i].y, 0.6 + 2.4 * i / way.size()),
                            rgb(region_.water), 0.7);
                take(way[i], 4);
            }
        }
    }

    void drawRoads() {
        for (const Battle& battle : age_.battles) {
            take(siteOf(battle), static_cast<int>(battle.iconWidth * kWidth / 2));
            // `after` is an index into the battles of this same age, so their order in the table
            // matters.
            if (battle.after >= 0) drawRoad(age_.battles[battle.after], battle);
        }
    }

    void drawRoad(const Battle& from, const Battle& to) {
        const bool highway = !to.isSideMission;
        const auto way = wander(siteOf(from), siteOf(to), 36, highway ? 7 : 4);
        // Takes every second point. A highway joins it to the one before, giving dashes and gaps
        // of 7; a side road draws a line of no length, a dot every 8 pixels.
        for (std::size_t i = 1; i < way.size(); i += 2) {
            const auto dash = [&](double width) {
                const Point start = highway ? way[i - 1] : way[i];
                return line(start.x, start.y, way[i].x, way[i].y, width);
            };
            // A wider, paler stroke beneath lifts the road off dark ground.
            sheet_.wash(dash(highway ? 7 : 5), rgb(0xe8d3a0), 0.4);
            sheet_.wash(dash(highway ? 4 : 2.8), highway ? rgb(0x8c1c14) : kInk, 0.9);
            take(way[i], 7);
        }
    }

    // The most open water near a sea's middle.
    Point berth(const Sea& sea) const {
        const Point centre = pixelAt(sea.x, sea.y);
        // The smallest of the depth and the distances to the border, which is 14 wide. A sea
        // centred at y = 1.02 has its middle at pixel -11.2 and scores at most -25.2, so the
        // search moves its sign onto the chart.
        const auto room = [&](Point point) {
            return std::min({read(offshore_, point), point.x - 14, point.y - 14,
                             kWidth - 14 - point.x, kHeight - 14 - point.y});
        };
        Point best = centre;
        for (int y = -70; y <= 70; y += 5) {
            for (int x = -90; x <= 90; x += 5) {
                const Point point{centre.x + x, centre.y + y};
                if (room(point) > room(best)) best = point;
            }
        }
        return best;
    }

    void drawSeaSigns() {
        for (const Sea& sea : region_.seas) {
            const Point at = berth(sea);
            // Recognises the first sea by its address, which works because the loop refers to the
            // elements; a copy would never match.
            if (&sea == &region_.seas.front()) {
                sheet_.put({at.x, at.y, 1.2}, compassRose);
            } else if (read(offshore_, at) > 28 && sea.halfWidth > 0.03) {
                // Ships need deep water and a sea that is not too narrow. They are set 16 lower
                // because they rise from their origin, and mirrored in the right half so that they
                // head for the middle.
                sheet_.put({at.x, at.y + 16, 0.85, 0, sea.x > 0.5}, shipSign);
            }
            take(at, 50);
        }
    }

    bool roomFor(Point foot, double radius) const {
        const auto free = [&](double x, double y) {
            return read(taken_, {foot.x + x * radius, foot.y + y * radius}) == 0;
        };
        // Tests a few points, not the whole area: the foot, both sides and up to one radius above
        // it, where the sign will stand. The depth inland is taken half a radius up for the same
        // reason.
        return read(inland_, {foot.x, foot.y - radius / 2}) > radius + 3 && free(0, 0) &&
               free(-0.8, 0) && free(0.8, 0) && free(0, -0.5) && free(0, -1) && free(-0.4, -0.3) &&
               free(0.4, -0.3);
    }

    // Row by row from the top, so that nearer signs overlap farther ones.
    void drawLandSigns() {
        constexpr int kCell = 13;
        for (int row = 4; row < kHeight / kCell - 1; ++row) {
            for (int column = 0; column < kWidth / kCell; ++column) {
                const auto roll = [&](int die) {
                    // Each die reads its own stretch of the noise. There are 150 columns and fewer
                    // than 50 rows, so steps of 200 and 50 keep dice and charts from sharing
                    // values.
                    return chance(column + 200 * die, row + 50 * number_);
                };
                // The row shifts by at most 0.6 of a cell, less than a whole one, so feet in a
                // lower row stay lower.
                const Point foot{(column + roll(0)) * kCell, (row + 0.6 * roll(1)) * kCell};
                const double forest = woods(foot.x, foot.y), luck = roll(2);
                const Place place{foot.x, foot.y, 0.75 + 0.45 * roll(3)};
                if (read(offshore_, foot) > 30 && read(taken_, foot) == 0 && luck < 0.06) {
                    sheet_.put(place, waveSign);
                } else if (forest < -0.2 && luck < 0.3 && roomFor(foot, 25)) {
                    // The lower the woods value, the taller the mountain: -0.4 scales it by 1.1,
                    // -0.2 by 0.9.
                    sheet_.put({foot.x, foot.y, place.scale * (0.7 - forest)}, mountainSign);
                } else if (forest > 0.2 && luck < forest + 0.25 && roomFor(foot, 9)) {
                    sheet_.put(place, roll(4) < 0.3 ? cypressSign : treeSign);
                } else if (std::abs(forest) < 0.1 && luck < 0.02 && roomFor(foot, 28)) {
                    sheet_.put({foot.x, foot.y, 0.85}, townSign);
                    // Of the signs in this loop, just the town reserves its ground; the others may
                    // overlap one another.
                    take(foot, 40);
                } else if (std::abs(forest) < 0.2 && luck > 0.93 && roomFor(foot, 8)) {
                    sheet_.put(place, grassSign);
                }
            }
        }
    }

    void drawBorder() {
        const auto margin = [](double inset) {
            return box(0, 0, kWidth, kHeight) -
                   box(inset, inset, kWidth - 2 * inset, kHeight - 2 * inset);
        };
        sheet_.wash(margin(15), kInk);
        sheet_.wash(margin(13.5), rgb(0xd8bf88));
        // 28 blocks every 70 pixels fill the width of 1960 and 8 fill the height of 560, so the
        // pattern comes out even. A new chart size needs new counts.
        sheet_.wash(box(0, 0, 35, 14).repeated(28, 70, 0).repeated(2, 0, kHeight - 14) +
                        box(0, 0, 14, 35).repeated(8, 0, 70).repeated(2, kWidth - 14, 0),
                    rgb(0x7c2a1a));
        sheet_.raise(margin(7) - margin(0.6), kBrass, 3);
    }

    // Stains, fibres, folds and darkened edges.
    Picture aged(const Picture& fresh) const {
        return recoloured(fresh, [&](Colour colour, int x, int y) {
            const double stains = fractal(x / 150.0, y / 150.0 + 20 * number_, 6),
                         fibres = noise(x * 0.5, y * 0.8);
            // The signed distance to the nearest of the folds, which lie about 327 pixels apart.
            // The sign makes one side of a fold lighter and the other darker, fading over some 9
            // pixels.
            const double fold = std::remainder(x + 2 * noise(x / 90.0, y / 60.0), kWidth / 6.0);
            const double crease = 0.1 * std::copysign(std::exp(-std::abs(fold) / 9), fold);
            const double toEdge = std::min({x, y, kWidth - x, kHeight - y});
            // The border's outer 14 pixels are left alone. Inside them the darkening fades towards
            // 80 pixels, and the stains make its limit uneven.
            const double edge = toEdge < 14 ? 0 : 0.28 * smoothStep(80, 0, toEdge + 40 * stains);
            return lit(colour, 0.94 + 0.11 * stains + 0.035 * fibres + crease - edge);
        });
    }

    const Age& age_;
    int number_;
    const Region& region_;
    // In land_ 1 is land and 0 is sea; in taken_ anything but 0 keeps signs away.
    Field land_, taken_;
    Field inland_{0, 0}, offshore_{0, 0};
    Relief sheet_{kWidth, kHeight};
};

}  // namespace

Gallery charts() {
    Gallery gallery;
    for (const Age& age : kAges) {
        // The gallery's size before the entry is added is the index of this age, and so of its
        // region.
        const int number = static_cast<int>(gallery.size());
        // The age may be held by reference because kAges lasts as long as the program; the number
        // is local to the loop and has to be copied.
        gallery.push_back({age.mapImage, [&age, number] { return Chart(age, number).paint(); }});
    }
    return gallery;
}

}  // namespace sancak::paint
