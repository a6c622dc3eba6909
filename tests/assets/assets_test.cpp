#include "assets.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace qelvar {
namespace {

constexpr int kSide = 56;

QImage render(const QString& path) {
  QImage picture(kSide, kSide, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  QSvgRenderer(path).render(&painter);
  return picture;
}

template <typename Test>
int countPixels(const QImage& picture, Test test) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) count += test(picture.pixelColor(x, y));
  }
  return count;
}

bool isPainted(const QColor& colour) { return colour.alpha() > 0; }
bool isRed(const QColor& colour) { return colour.red() > 150 && colour.green() < 90; }
bool isBlue(const QColor& colour) { return colour.blue() > 180 && colour.red() < 90; }

class Assets : public testing::Test {
 protected:
  Assets() { loadAssets(); }
};

TEST_F(Assets, EveryDrawingShowsSomethingOfItsOwn) {
  QSet<QByteArray> seen;
  for (QDirIterator files(":/assets/art", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QString path = files.next();
    SCOPED_TRACE(path.toStdString());
    const QImage picture = render(path);
    const QByteArray pixels(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    EXPECT_GT(countPixels(picture, isPainted), 0);
    EXPECT_FALSE(seen.contains(pixels));
    seen.insert(pixels);
  }
  EXPECT_FALSE(seen.isEmpty());
  EXPECT_EQ(QDir(":/assets/art/ranks").count(), 20);
}

TEST_F(Assets, EveryRedPieceHasABlueTwinWithNoRedLeft) {
  const QFileInfoList pieces = QDir(":/assets/art/pieces").entryInfoList({"white-*"});
  EXPECT_EQ(pieces.size(), 14);
  for (const QFileInfo& piece : pieces) {
    SCOPED_TRACE(piece.fileName().toStdString());
    const QImage twin = render(piece.filePath().replace("white-", "black-"));
    EXPECT_GT(countPixels(render(piece.filePath()), isRed), 100);
    EXPECT_GT(countPixels(twin, isBlue), 100);
    EXPECT_EQ(countPixels(twin, isRed), 0);
  }
}

TEST_F(Assets, FlagsShareOneSizeAndHaveNoMargin) {
  const QFileInfoList flags = QDir(":/assets/flags").entryInfoList({"flag-of-*.png"});
  EXPECT_EQ(flags.size(), 40);
  for (const QFileInfo& file : flags) {
    SCOPED_TRACE(file.fileName().toStdString());
    const QImage flag(file.filePath());
    ASSERT_EQ(flag.size(), QSize(200, 140));
    EXPECT_GT(flag.pixelColor(1, 70).alpha(), 200);
    EXPECT_GT(flag.pixelColor(100, 1).alpha(), 200);
  }
}

}  // namespace
}  // namespace qelvar
