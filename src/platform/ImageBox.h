#pragma once
// The image control of the windows: shows a Picture at its own size (the control
// takes the picture's size) or stretched to the control. Disabled means it takes
// no mouse; it is never drawn greyed.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <set>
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

class ImageArray;
class ImageLayer;

// One element of an image control array, as the code that uses the array sees
// it. Element 0 is a control of the window; the elements loaded at run time are
// no widgets of their own but are drawn, all of them, by one layer above it: an
// animation of thousands of frames as as many sibling widgets overflows the
// stack Qt paints siblings with.
class ImageElement {
 public:
  ImageElement(const ImageElement&) = delete;
  ImageElement& operator=(const ImageElement&) = delete;

  const Picture& picture() const;
  void setPicture(const Picture& picture);
  QString tag() const;
  void setTag(const QString& tag);
  // In the window's coordinates, as a control's.
  QRect geometry() const;
  int x() const { return geometry().x(); }
  int y() const { return geometry().y(); }
  void move(int x, int y);
  bool stretch() const;
  bool isHidden() const;
  void setVisible(bool on);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

 private:
  friend class ImageArray;
  friend class ImageLayer;
  ImageElement(ImageArray& array, ImageBox* box) : array_(array), box_(box) {}
  // Where the picture is drawn.
  QRect target() const;

  ImageArray& array_;
  QPointer<ImageBox> box_;  // element 0 only
  int index_ = 0;
  Picture picture_;
  QString tag_;
  QRect geometry_;
  bool stretch_ = false;
  bool visible_ = false;
};

// An image control array: element 0 belongs to the window; elements 1 and up are
// created hidden with element 0's size and stretch, and removed by index. They
// take no mouse: nothing handles it, and the window's controls under them stay
// within reach.
class ImageArray {
 public:
  explicit ImageArray(ImageBox* element0);
  ~ImageArray();
  ImageArray(const ImageArray&) = delete;
  ImageArray& operator=(const ImageArray&) = delete;

  int count() const { return int(elements_.size()); }
  ImageElement* at(int index) const;
  ImageElement* operator[](int index) const { return at(index); }
  // Element 0's control; null once its window is gone.
  ImageBox* first() const { return elements_.front()->box_; }
  // Creates element `count()`; returns it.
  ImageElement* load();
  // Removes elements 1 and up, from the last back.
  void unloadAllButFirst();
  void unload(int index);

 private:
  friend class ImageElement;
  friend class ImageLayer;
  // A loaded element changed from `before` (where it was drawn) and `wasShown`.
  void changed(const ImageElement& e, const QRect& before, bool wasShown);
  ImageLayer* layer();

  std::vector<std::unique_ptr<ImageElement>> elements_;
  std::set<int> shown_;  // the loaded elements that are visible, by index
  QPointer<ImageLayer> layer_;
};
