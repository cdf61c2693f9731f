#pragma once

#include <QPushButton>

namespace platform {

class Picture;

// A push button that shows a glyph and no caption. The glyph's bottom-left pixel gives
// its transparent colour, and it sits with no margin: against the left edge of the face.
class BitmapButton : public QPushButton {
    Q_OBJECT

public:
    explicit BitmapButton(QWidget* parent = nullptr);

    // Copies the picture into the button.
    void setGlyph(const Picture& picture);
    // The glyph as shown, transparent pixels included; null before setGlyph.
    const QImage& glyph() const { return glyph_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage glyph_;
};

}  // namespace platform
