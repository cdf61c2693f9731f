#include "ui/orbit_colors.h"

namespace {

using platform::Color;
using System = Color::System;

constexpr platform::NamedColor kOrbitColors[] = {
    {"Noir", Color(0, 0, 0)},
    {"Marron", Color(128, 0, 0)},
    {"Vert", Color(0, 128, 0)},
    {"Olive", Color(128, 128, 0)},
    {"Bleu marine", Color(0, 0, 128)},
    {"Violet", Color(128, 0, 128)},
    {"Sarcelle", Color(0, 128, 128)},
    {"Gris", Color(128, 128, 128)},
    {"Argent", Color(192, 192, 192)},
    {"Rouge", Color(255, 0, 0)},
    {"Citron vert", Color(0, 255, 0)},
    {"Jaune", Color(255, 255, 0)},
    {"Bleu", Color(0, 0, 255)},
    {"Fuchsia", Color(255, 0, 255)},
    {"Aqua", Color(0, 255, 255)},
    {"Blanc", Color(255, 255, 255)},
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

std::span<const platform::NamedColor> orbitColors() { return kOrbitColors; }
