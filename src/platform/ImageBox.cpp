#include "platform/ImageBox.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

ImageBox::ImageBox(QWidget* parent, const QString& name) : QWidget(parent) {
  if (!name.isEmpty()) setObjectName(name);
  setAttribute(Qt::WA_TranslucentBackground);
  setMouseTracking(true);
}

void ImageBox::setPicture(const Picture& picture) {
  picture_ = picture;
  if (!stretch_ && !picture_.isNull()) resize(picture_.size());
  update();
}

void ImageBox::setStretch(bool on) {
  stretch_ = on;
  if (!stretch_ && !picture_.isNull()) resize(picture_.size());
  update();
}

void ImageBox::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRect target = stretch_ ? rect() : QRect(QPoint(0, 0), picture_.size());
  picture_.draw(p, target);
}

void ImageBox::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
  Q_EMIT mousePressed(e->button(), e->position().toPoint());
}

void ImageBox::mouseReleaseEvent(QMouseEvent* e) {
  const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  if (click) Q_EMIT clicked();
}

void ImageBox::mouseMoveEvent(QMouseEvent* e) { Q_EMIT mouseMoved(e->position().toPoint()); }

void ImageBox::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) pressed_ = false;
  QWidget::changeEvent(e);
}

ImageArray::ImageArray(ImageBox* element0) { elements_.push_back(element0); }

ImageArray::~ImageArray() { unloadAllButFirst(); }

ImageBox* ImageArray::at(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return elements_[size_t(index)];
}

ImageBox* ImageArray::load() {
  ImageBox* first = elements_.front();
  auto* box = new ImageBox(first->parentWidget(), first->objectName());
  box->hide();
  box->setStretch(first->stretch());
  box->setGeometry(first->geometry());
  box->setEnabled(first->isEnabled());
  box->raise();
  elements_.push_back(box);
  return box;
}

void ImageArray::unloadAllButFirst() {
  while (count() > 1) unload(count() - 1);
}

void ImageArray::unload(int index) {
  if (index <= 0 || index >= count()) return;
  QPointer<ImageBox> box = elements_[size_t(index)];
  elements_.erase(elements_.begin() + index);
  delete box.data();
}
