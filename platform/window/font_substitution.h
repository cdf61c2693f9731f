#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// The fonts a stored layout names, made to fit the boxes it drew them in on any desktop:
// sizes fixed in pixels as laid out, and families the desktop lacks drawn in a substitute.
class FontSubstitution {
public:
    // A family the layout names that the desktop may lack, and the installed families to
    // draw it in then, best first.
    void add(const QString& family, const QStringList& substitutes);
    // The window's font and every font one of its controls sets for itself.
    void apply(QWidget* window) const;

private:
    void fix(QWidget* widget) const;
    // Empty when the family is installed or has no installed substitute.
    QString installedSubstitute(const QString& family) const;

    QHash<QString, QStringList> substitutes_;
};

}  // namespace platform
