#pragma once

#include <QComboBox>

#include "platform/color.h"

namespace platform {

// A drop-down of colour swatches with their French names: the sixteen standard colours,
// the extended ones, then the desktop's system colours. Items are 16 pixels high.
class ColorBox : public QComboBox {
    Q_OBJECT

public:
    explicit ColorBox(QWidget* parent = nullptr);

    Color selectedColor() const;
    // Selects the first item of that colour (fixed colours before system ones).
    void setSelectedColor(Color color);

    void showPopup() override;

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;
    void changeEvent(QEvent* event) override;

private:
    void giveSwatch(int index);

    bool popupBuilt_ = false;
};

}  // namespace platform
