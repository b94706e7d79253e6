#pragma once

#include <QColor>
#include <QString>

// How each hero and unit looks on its portrait: colours, the shape of its
// head and the features drawn on it. Adding a character is one row.
namespace PortraitLooks {

enum class Face
{
    Orc,     // broad with a heavy jaw
    Snout,   // tauren and kodo muzzle
    Human,   // narrow with a small chin; humans, dwarves, elves
    Skull,   // bare bone
    Insect,  // carapace and mandibles
    Stone,   // hewn: gargoyles, giants, statues
    Wisp,    // no body, a glowing spirit
    Fish,    // murlocs: a round head, a wide mouth and fins
    Machine, // a riveted cab with a lit window and a saw blade
    Airship, // no body, a balloon with its gondola
};

enum Feature : unsigned
{
    Horns = 1u << 0,     // tauren horns
    TrollEars = 1u << 1, // long pointed troll ears
    Tusks = 1u << 2,
    Hood = 1u << 3,
    Mohawk = 1u << 4,
    Topknot = 1u << 5,
    Ghostly = 1u << 6, // pale glow over the whole portrait
    Wings = 1u << 7,   // bat wings behind the shoulders
    WolfEars = 1u << 8,
    Beard = 1u << 9,
    Headband = 1u << 10,
    NoseRing = 1u << 11,
    WarPaint = 1u << 12,
    Spikes = 1u << 13, // on the shoulders
    // The other races' features.
    Robe = 1u << 14,       // cloth to the neck instead of bronze shoulder guards
    Plate = 1u << 15,      // steel pauldrons
    ElfEars = 1u << 16,    // long ears swept up and back
    ShortHair = 1u << 17,  // a cap of hair
    LongHair = 1u << 18,   // falling past the shoulders
    Helmet = 1u << 19,     // a round helm with a nose guard
    HornedHelm = 1u << 20, // a dark spiked helm with horns
    DemonHorns = 1u << 21, // great curved horns
    Antlers = 1u << 22,
    Blindfold = 1u << 23,
    Crescent = 1u << 24, // a moon on the brow
    FaceMask = 1u << 25, // cloth over mouth and nose
    Stitches = 1u << 26,
    Mandibles = 1u << 27,
    Goggles = 1u << 28,
    Tattoos = 1u << 29, // glowing lines across the face
    Fangs = 1u << 30,
    Crest = 1u << 31, // a plume on the helm
};

struct Look
{
    const char *name;
    QColor skin;
    QColor backdrop;
    QColor garment;
    Face face;
    unsigned features;
    QColor hair;   // hair, beard and plume; invalid: each feature's own colour
    QColor eyes;   // glowing eyes; invalid: the face's usual eyes
    QColor accent; // helm, horns, wings, tattoos; invalid: each feature's own
};

// The look of name; a name without one gets its race's generic look.
const Look &lookFor(const QString &name, const char *raceId);

// Whether name has a look of its own.
bool has(const QString &name);

} // namespace PortraitLooks
