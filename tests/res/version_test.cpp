/*
 * Holds the files that describe the program to a desktop or a packager against the constants in
 * res/version.h. metainfoFields() flattens the metainfo XML into a map; one test compares that map
 * with the constants, another takes the release date from it and writes it out as the changelog
 * and the manual page should. The desktop entry is checked on its own.
 */
#include "res/version.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QXmlStreamReader>

namespace {

// What the desktop reads about the program has to agree with what the program says of itself.
QMap<QString, QString> metainfoFields() {
    QFile file(QStringLiteral(METAINFO));
    // GoogleTest's ASSERT macros need a function that returns void, so a failed open is only
    // recorded here and the function still returns a map, without the fields.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << METAINFO;
    QMap<QString, QString> fields;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        if (name == "release") {
            fields["release"] = xml.attributes().value("version").toString();
            fields["release date"] = xml.attributes().value("date").toString();
        } else if (name == "value") {
            // The attribute has to be read first, because readElementText() moves the reader on to
            // the element's end.
            const QString key = xml.attributes().value("key").toString();
            fields[key] = xml.readElementText();
        } else if (name == "lang") {
            fields["percentage"] = xml.attributes().value("percentage").toString();
            fields[name] = xml.readElementText();
        } else if (name == "id" || name == "name" || name == "launchable") {
            fields[name] = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return fields;
}

TEST(VersionRecord, TheMetainfoDescribesTheProgramAsItKnowsItself) {
    const QMap<QString, QString> fields = metainfoFields();
    // Software centres want a lower-case id; the entry keeps the name docks know it by.
    EXPECT_EQ(fields["id"], QString(version::desktopId).toLower());
    EXPECT_EQ(fields["launchable"], QString(version::desktopId) + ".desktop");
    EXPECT_EQ(fields["name"], version::name);
    EXPECT_EQ(fields["release"], version::number);
    // The metainfo gives the bare language, so whatever follows an underscore is cut off: "fr_FR"
    // would become "fr".
    EXPECT_EQ(fields["lang"], QString(version::language).section('_', 0, 0));
    EXPECT_EQ(fields["percentage"], "100") << "every word of the game is French";
    EXPECT_EQ(fields["X-Orbavel-CodePage"], QString::number(version::codePage));
    EXPECT_EQ(version::codePage, 1252) << "the Western European code page for French";
}

QString contents(const char* path) {
    QFile file(QString::fromUtf8(path));
    // Text mode turns Windows line ends into plain newlines, so the first line can be split off
    // below without a stray carriage return.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path;
    return QString::fromUtf8(file.readAll());
}

// The package's changelog and manual page date the release as the metainfo does, in the ways
// Debian and man write a date.
TEST(VersionRecord, TheChangelogAndTheManualPageDateTheReleaseAsTheMetainfoDoes) {
    const QDate released = QDate::fromString(metainfoFields()["release date"], Qt::ISODate);
    // A missing or malformed date gives an invalid QDate; stopping here avoids searching the files
    // for empty date text.
    ASSERT_TRUE(released.isValid());

    // The C locale gives English day and month names, as Debian's format asks, whatever the
    // language of the machine. The time is fixed at midnight UTC, so the changelog must be written
    // that way too.
    const QString trailer = QLocale::c().toString(released, "ddd, dd MMM yyyy") + " 00:00:00 +0000";
    const QString changelog = contents(CHANGELOG);
    EXPECT_TRUE(changelog.contains(QStringLiteral("orbavel (") + version::number + ")"));
    // Trimming drops the newline at the end of the file, which would otherwise keep endsWith from
    // matching.
    EXPECT_TRUE(changelog.trimmed().endsWith(trailer)) << changelog.toStdString();

    const QString month = QLocale(QLocale::French).toString(released, "MMMM yyyy");
    // Only the first line is taken, so the .TH line must stand at the very top of the page.
    const QString header = contents(MANUAL_PAGE).section('\n', 0, 0);
    // The month is in French, and the name and number share one pair of quotes. Spacing and
    // quoting count too, as the whole line is compared.
    EXPECT_EQ(header.toStdString(), QStringLiteral(".TH ORBAVEL 6 \"%1\" \"%2 %3\" \"Jeux\"")
                                        .arg(month, version::name, version::number)
                                        .toStdString());
}

TEST(VersionRecord, TheDesktopEntryShowsTheDisplayName) {
    QFile file(QStringLiteral(DESKTOP_ENTRY));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << DESKTOP_ENTRY;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // The list is searched for a whole line, so a "GenericName=" or a translated "Name[...]="
    // entry does not satisfy it.
    EXPECT_TRUE(lines.contains(QStringLiteral("Name=") + version::name));
    // This looks at the path alone: the file's name must be the one the metainfo's launchable
    // field gives.
    EXPECT_TRUE(QString(DESKTOP_ENTRY).endsWith(QString(version::desktopId) + ".desktop"));
}

}  // namespace
