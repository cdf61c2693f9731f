#pragma once

#include "color.h"
#include "geometry.h"

// The lit colour of the globe where its surface faces the given way: oceans, land, ice caps
// and clouds. Shared by the Earth picture and the program icon so that both show one world.
Color earthSurface(Vec3 normal);
