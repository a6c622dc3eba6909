/*
 * Lets the user pick a picture file in place of taking a photo. The dialog opens without blocking,
 * and the chosen path goes to handOver, which shrinks the picture, turns it and saves it as a PNG
 * for the app. A cancelled dialog reports nothing.
 */
#include "platform/desktop/file_camera.h"

#include <QApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QStandardPaths>

#include "runtime/images.h"

namespace qelvar {
namespace {

constexpr QSize kSensorSize{1280, 1280};

// As a viewer shows it: a photo from a phone says in its header which way is up.
QImage uprightPicture(const QString& path) {
  QImage picture = loadImageFile(path);
  if (picture.isNull()) return picture;
  // Only ever shrinks: 4000x3000 becomes 1280x960, while 800x600 keeps its size.
  const QSize size = picture.size().scaled(picture.size().boundedTo(kSensorSize), Qt::KeepAspectRatio);
  // A very thin picture can round to a side of 0, as 5000x1 does, so each side is kept at 1 or
  // more.
  picture = picture.scaled(size.expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

  const auto turn = QImageReader(path).transformation();
  // Mirror and flip come before the quarter turn, as Qt defines them. A half turn is both flags
  // together, and a turn by 270 degrees is all three.
  picture.mirror(turn.testFlag(QImageIOHandler::TransformationMirror),
                 turn.testFlag(QImageIOHandler::TransformationFlip));
  return turn.testFlag(QImageIOHandler::TransformationRotate90) ? picture.transformed(QTransform().rotate(90))
                                                                : picture;
}

}  // namespace

void FileCamera::capture() {
  auto* dialog = new QFileDialog(QApplication::activeWindow(), "Choose your photo",
                                 QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                 "Pictures (*.jpg *.jpeg *.png)");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setFileMode(QFileDialog::ExistingFile);
  connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { handOver(path); });
  dialog->open();  // not exec: the clocks keep running
}

void FileCamera::handOver(const QString& path) {
  if (!folder_) folder_.emplace();
  const QString capture = folder_->filePath("capture.png");
  // An unreadable file gives a null picture, which cannot be saved, so captureComplete is not
  // called for it.
  if (!uprightPicture(path).transformed(QTransform().rotate(-90)).save(capture)) return;
  scheduler().after(this, 0ms, [this, capture] { captureComplete(capture); });
}

}  // namespace qelvar
