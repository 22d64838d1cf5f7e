#pragma once

#include "bake/job.h"

namespace bake {

/// x.sound.yaml to x.ogg, or with variants to x_1.ogg, x_2.ogg and so on.
void BakeSound(Job& job);

/// x.score.yaml to x.ogg.
void BakeScore(Job& job);

} // namespace bake
