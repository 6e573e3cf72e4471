#pragma once

#include "standin/run/sortie/perspective.h"
#include "standin/run/sortie/theatre.h"

namespace standin {

/// Fills the view with an evening sky, hills and fields, and what there is to see of the theatre.
void drawScenery(const Perspective& view, const Theatre& theatre);

} // namespace standin
