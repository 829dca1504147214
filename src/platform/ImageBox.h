#pragma once
// The image control of the windows: shows a Picture at its own size (the control
// takes the picture's size) or stretched to the control. Disabled means it takes
// no mouse; it is never drawn greyed.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "platform/Picture.h"

class ImageBox : public QWidget {
  Q_OBJECT
 public:
  explicit ImageBox(QWidget* parent = nullptr, const QString& name = {});

  void setPicture(const Picture& picture);
  const Picture& picture() const { return picture_; }
  void clearPicture() { setPicture(Picture()); }
  void setStretch(bool on);
  bool stretch() const { return stretch_; }
  // Free text kept with the control (the old Tag property).
  void setTag(const QString& tag) { tag_ = tag; }
  QString tag() const { return tag_; }

 Q_SIGNALS:
  void clicked();
  void mousePressed(Qt::MouseButton button, QPoint pos);
  void mouseMoved(QPoint pos);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  Picture picture_;
  bool stretch_ = false;
  bool pressed_ = false;
  QString tag_;
};

// An image control array: element 0 belongs to the window; elements 1 and up are
// created hidden with element 0's size and stretch, and removed by index.
class ImageArray {
 public:
  explicit ImageArray(ImageBox* element0);
  ~ImageArray();
  ImageArray(const ImageArray&) = delete;
  ImageArray& operator=(const ImageArray&) = delete;

  int count() const { return int(elements_.size()); }
  ImageBox* at(int index) const;
  ImageBox* operator[](int index) const { return at(index); }
  // Creates element `count()`; returns it.
  ImageBox* load();
  // Removes elements 1 and up, from the last back.
  void unloadAllButFirst();
  void unload(int index);

 private:
  std::vector<QPointer<ImageBox>> elements_;
};
