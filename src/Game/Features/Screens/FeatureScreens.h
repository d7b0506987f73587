/*
 * Declares the feature whose constructor registers the system behind screen navigation.
 */
#pragma once

#include "veskframework/Context/VeskFeatureBase.h"

namespace Game::inline Features::inline Screens
{
// The navigation between screens.
class FeatureScreens : public Vesk::VeskFeatureBase
{
public:
    FeatureScreens();
};
}
