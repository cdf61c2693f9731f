/*
 * Keeps the table that pairs each French name with its colour, and lends it out as a read-only
 * view. The table is a constant that lasts as long as the program, so a caller may hold on to the
 * span without copying it.
 */
#include "ui/orbit_colors.h"

namespace {

using platform::Color;
using platform::standardColor;
using System = Color::System;
namespace standard = platform::standard;

// The span presents the entries in this order, so moving one moves it for whoever reads them by
// position. The first twenty hold fixed colours; the last eleven name a role on the desktop, such
// as the button face, instead of giving red, green and blue.
constexpr platform::NamedColor kOrbitColors[] = {
    {"Noir", standardColor(standard::black)},
    {"Marron", standardColor(standard::maroon)},
    {"Vert", standardColor(standard::green)},
    {"Olive", standardColor(standard::olive)},
    {"Bleu marine", standardColor(standard::navy)},
    {"Violet", standardColor(standard::purple)},
    {"Sarcelle", standardColor(standard::teal)},
    {"Gris", standardColor(standard::grey)},
    {"Argent", standardColor(standard::silver)},
    {"Rouge", standardColor(standard::red)},
    {"Citron vert", standardColor(standard::lime)},
    {"Jaune", standardColor(standard::yellow)},
    {"Bleu", standardColor(standard::blue)},
    {"Fuchsia", standardColor(standard::fuchsia)},
    {"Aqua", standardColor(standard::aqua)},
    {"Blanc", standardColor(standard::white)},
    {"Vert monnaie", Color(192, 220, 192)},
    {"Bleu ciel", Color(166, 202, 240)},
    {"Crème", Color(255, 251, 240)},
    {"Gris moyen", Color(160, 160, 164)},
    {"Face des boutons", Color::system(System::ButtonFace)},
    {"Texte des boutons", Color::system(System::ButtonText)},
    {"Surbrillance des boutons", Color::system(System::ButtonHighlight)},
    {"Ombre des boutons", Color::system(System::ButtonShadow)},
    {"Fenêtre", Color::system(System::Window)},
    {"Texte de fenêtre", Color::system(System::WindowText)},
    {"Surbrillance", Color::system(System::Highlight)},
    {"Texte en surbrillance", Color::system(System::HighlightText)},
    {"Info-bulle", Color::system(System::ToolTip)},
    {"Texte d'info-bulle", Color::system(System::ToolTipText)},
    {"Texte grisé", Color::system(System::GrayText)},
};

}  // namespace

// The span takes its length from the array, so adding a colour needs no change here.
std::span<const platform::NamedColor> orbitColors() { return kOrbitColors; }
