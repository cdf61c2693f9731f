#pragma once

#include <QComboBox>
#include <span>
#include <vector>

#include "platform/controls/color.h"

namespace platform {

struct NamedColor {
    const char* name;  // UTF-8, as the list shows it
    Color color;
};

// A drop-down of colour swatches with the names the program gives them. Items are 16 pixels
// high. With no colours yet it reports white, though nothing is selected; a first list
// starts at its first colour.
class ColorBox : public QComboBox {
    Q_OBJECT

public:
    explicit ColorBox(QWidget* parent = nullptr);

    // Replaces the list, keeping the selected colour when the new list has it.
    void setColors(std::span<const NamedColor> colors);

    Color selectedColor() const;
    // Selects the first item of that colour.
    void setSelectedColor(Color color);

    void showPopup() override;

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;
    void changeEvent(QEvent* event) override;

private:
    void giveSwatch(int index);

    std::vector<Color> colors_;
    bool popupBuilt_ = false;
};

}  // namespace platform
