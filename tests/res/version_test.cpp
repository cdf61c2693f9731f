#include "res/version.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

namespace {

// What the desktop reads about the program has to agree with what the program says of itself.
QMap<QString, QString> metainfoFields() {
    QFile file(QStringLiteral(METAINFO));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << METAINFO;
    QMap<QString, QString> fields;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        if (name == "release") {
            fields["release"] = xml.attributes().value("version").toString();
        } else if (name == "value") {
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
    EXPECT_EQ(fields["lang"], QString(version::language).section('_', 0, 0));
    EXPECT_EQ(fields["percentage"], "100") << "every word of the game is French";
    EXPECT_EQ(fields["X-Orbavel-CodePage"], QString::number(version::codePage));
    EXPECT_EQ(version::codePage, 1252) << "the Western European code page for French";
}

TEST(VersionRecord, TheDesktopEntryShowsTheDisplayName) {
    QFile file(QStringLiteral(DESKTOP_ENTRY));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << DESKTOP_ENTRY;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("Name=") + version::name));
    EXPECT_TRUE(QString(DESKTOP_ENTRY).endsWith(QString(version::desktopId) + ".desktop"));
}

}  // namespace
