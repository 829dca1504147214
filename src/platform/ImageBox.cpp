#include "platform/ImageBox.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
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

namespace {
// Past this many pictures on one spot a paint draws no more of the stack: the
// eye tells no more apart through so many clear parts, and an animation of
// thousands of clear frames, all shown at once after its load, would cost a
// scaled drawing of each of them at every frame.
constexpr size_t kMaxStacked = 8;
}  // namespace

// Draws the loaded elements of one array in index order, a later one over an
// earlier one (as each was raised when it was loaded). It covers every place an
// element was given, and takes no mouse.
class ImageLayer : public QWidget {
 public:
  ImageLayer(QWidget* parent, ImageArray& array) : QWidget(parent), array_(array) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }
  void cover(const QRect& r) {
    if (bounds_.contains(r) || r.isEmpty()) return;
    bounds_ |= r;
    setGeometry(bounds_);
  }
  void reset() {
    hide();
    bounds_ = QRect();
    setGeometry(QRect());
  }
  // `r` in the window's coordinates.
  void repaint(const QRect& r) {
    if (!r.isEmpty()) update(r.translated(-pos()));
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    const QRect dirty = e->rect().translated(pos());
    // From the top down, up to the first opaque picture that fills the part to paint.
    std::vector<const ImageElement*> stack;
    for (auto it = array_.shown_.rbegin(); it != array_.shown_.rend() && stack.size() < kMaxStacked; ++it) {
      const ImageElement& el = *array_.elements_[size_t(*it)];
      const QRect t = el.target();
      if (el.picture_.isNull() || !t.intersects(dirty)) continue;
      stack.push_back(&el);
      if (el.picture_.isOpaque() && t.contains(dirty)) break;
    }
    if (stack.empty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-pos());
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) (*it)->picture_.draw(p, (*it)->target());
  }

 private:
  ImageArray& array_;
  QRect bounds_;
};

const Picture& ImageElement::picture() const {
  static const Picture none;
  if (index_ == 0) return box_ ? box_->picture() : none;
  return picture_;
}

void ImageElement::setPicture(const Picture& picture) {
  if (index_ == 0) {
    if (box_) box_->setPicture(picture);
    return;
  }
  const QRect before = target();
  picture_ = picture;
  if (!stretch_ && !picture_.isNull()) geometry_.setSize(picture_.size());
  array_.changed(*this, before, visible_);
}

QString ImageElement::tag() const {
  if (index_ == 0) return box_ ? box_->tag() : QString();
  return tag_;
}

void ImageElement::setTag(const QString& tag) {
  if (index_ == 0) {
    if (box_) box_->setTag(tag);
    return;
  }
  tag_ = tag;
}

QRect ImageElement::geometry() const {
  if (index_ == 0) return box_ ? box_->geometry() : QRect();
  return geometry_;
}

void ImageElement::move(int x, int y) {
  if (index_ == 0) {
    if (box_) box_->move(x, y);
    return;
  }
  const QRect before = target();
  geometry_.moveTo(x, y);
  array_.changed(*this, before, visible_);
}

bool ImageElement::stretch() const {
  if (index_ == 0) return box_ && box_->stretch();
  return stretch_;
}

bool ImageElement::isHidden() const {
  if (index_ == 0) return !box_ || box_->isHidden();
  return !visible_;
}

void ImageElement::setVisible(bool on) {
  if (index_ == 0) {
    if (box_) box_->setVisible(on);
    return;
  }
  if (visible_ == on) return;
  visible_ = on;
  array_.changed(*this, target(), !on);
}

QRect ImageElement::target() const {
  return stretch_ || picture_.isNull() ? geometry_ : QRect(geometry_.topLeft(), picture_.size());
}

ImageArray::ImageArray(ImageBox* element0) {
  elements_.push_back(std::unique_ptr<ImageElement>(new ImageElement(*this, element0)));
}

ImageArray::~ImageArray() { delete layer_.data(); }

ImageElement* ImageArray::at(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return elements_[size_t(index)].get();
}

ImageLayer* ImageArray::layer() {
  if (!layer_ && first() && first()->parentWidget()) layer_ = new ImageLayer(first()->parentWidget(), *this);
  return layer_;
}

ImageElement* ImageArray::load() {
  auto element = std::unique_ptr<ImageElement>(new ImageElement(*this, nullptr));
  element->index_ = count();
  if (ImageBox* box = first()) {
    element->geometry_ = box->geometry();
    element->stretch_ = box->stretch();
  }
  // The first element loaded goes over everything the window holds, as a new control would.
  if (count() == 1 && layer()) {
    layer_->raise();
    layer_->show();
  }
  if (layer_) layer_->cover(element->target());
  elements_.push_back(std::move(element));
  return elements_.back().get();
}

void ImageArray::unloadAllButFirst() {
  if (count() == 1) return;
  if (layer_) layer_->reset();
  shown_.clear();
  elements_.erase(elements_.begin() + 1, elements_.end());
}

void ImageArray::unload(int index) {
  if (index <= 0 || index >= count()) return;
  if (index == count() - 1 && index == 1) return unloadAllButFirst();
  const ImageElement& gone = *elements_[size_t(index)];
  if (!gone.isHidden() && layer_) layer_->repaint(gone.target());
  elements_.erase(elements_.begin() + index);
  // The elements after it move down one place.
  shown_.clear();
  for (int i = 1; i < count(); ++i) {
    elements_[size_t(i)]->index_ = i;
    if (elements_[size_t(i)]->visible_) shown_.insert(i);
  }
}

void ImageArray::changed(const ImageElement& e, const QRect& before, bool wasShown) {
  if (e.visible_)
    shown_.insert(e.index_);
  else
    shown_.erase(e.index_);
  if (!layer_) return;
  const QRect now = e.target();
  layer_->cover(now);
  QRect dirty;
  if (wasShown) dirty |= before;
  if (e.visible_) dirty |= now;
  layer_->repaint(dirty);
}
