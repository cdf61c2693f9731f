/*
 * Runs the picture generator as a separate process and checks what it leaves behind. One run into
 * an empty temporary folder must give the same file names and the same bytes as the committed
 * folder; two runs with unusable arguments must end with their own exit codes and messages. Each
 * test goes through runGenerator, while filesUnder and contents read the fresh and the committed
 * folder in the same way, so that the two can be compared.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "res/pictures.h"

namespace {

const QString committedDir = QStringLiteral(COMMITTED_RES_DIR);

struct GeneratorRun {
    int exitCode;
    QString errors;
};

GeneratorRun runGenerator(const QStringList& arguments) {
    QProcess generator;
    generator.start(QStringLiteral(PICTURE_GENERATOR), arguments);
    // A generator that does not start, crashes or takes over 60 seconds yields -1, a code none of
    // the tests accepts, with Qt's reason as the text.
    if (!generator.waitForFinished(60000) || generator.exitStatus() != QProcess::NormalExit) {
        return {-1, generator.errorString()};
    }
    return {generator.exitCode(), QString::fromLocal8Bit(generator.readAllStandardError())};
}

QStringList filesUnder(const QString& root) {
    QStringList files;
    for (const char* folder : {"pictures", "icons"}) {
        QDirIterator it(root + "/" + folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) files << QDir(root).relativeFilePath(it.next());
    }
    // QDirIterator promises no order, so the lists are sorted before they are compared.
    files.sort();
    return files;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PictureGenerator, RedrawsTheCommittedPicturesByteForByte) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const GeneratorRun run = runGenerator({out.path()});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    const QStringList drawn = filesUnder(out.path());
    ASSERT_EQ(drawn, filesUnder(committedDir));
    // The icon's picture and its Windows file, beside its copies.
    const auto expected = std::size(pictures::names) + 2 + std::size(pictures::iconSizes);
    // Two folders lacking the same picture would still match, so the count is held against the
    // program's own lists as well.
    EXPECT_EQ(std::size_t(drawn.size()), expected)
        << "each picture, the icon, its Windows file and its copies";
    for (const QString& file : drawn) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray fresh = contents(out.filePath(file));
        // contents() gives an empty array for a file it cannot open; without this check two
        // unreadable files would pass as equal.
        EXPECT_FALSE(fresh.isEmpty());
        EXPECT_TRUE(fresh == contents(committedDir + "/" + file))
            << "differs from res/: run the 'pictures' target and commit the result";
    }
}

TEST(PictureGenerator, ReportsAFolderItCannotWriteAndFails) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // A plain file stands where the folder should be, so nothing can be created beneath it,
    // whatever rights the test runs with.
    QFile blocker(out.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const GeneratorRun run = runGenerator({blocker.fileName()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("cannot write")) << run.errors.toStdString();
}

TEST(PictureGenerator, WithoutAFolderExplainsItsUse) {
    const GeneratorRun run = runGenerator({});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains("usage")) << run.errors.toStdString();
}

}  // namespace
