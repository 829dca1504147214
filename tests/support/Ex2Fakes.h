#pragma once
// A shell whose animated-picture player makes frames from a table instead of
// cutting GIF files: a path maps to the delays (ms) of its frames.
#include <QImage>
#include <functional>
#include <map>
#include <vector>

#include "Fakes.h"
#include "platform/ImageBox.h"
#include "platform/MessageBox.h"

class AnimShell : public FakeShell {
 public:
  bool AnimGifLaden(const QString& bestand, ImageArray& beelden) override {
    gifLoads << bestand;
    auto it = files.find(bestand);
    if (it == files.end()) {
      platform::msgBox(nullptr, QStringLiteral("KwispelBol"),
                       QStringLiteral("File ") + bestand + QStringLiteral(" not found"),
                       platform::MsgIcon::Critical);
      return false;
    }
    beelden.unloadAllButFirst();
    const std::vector<int> delays = it->second;
    for (size_t i = 0; i < delays.size(); ++i) {
      ImageElement* box = i == 0 ? beelden[0] : beelden.load();
      QImage frame(8, 8, QImage::Format_RGB32);
      frame.fill(QColor::fromHsv(int(i * 40) % 360, 200, 220));
      box->setPicture(Picture::fromImage(frame));
      box->setTag(QString::number(delays[i]));
      if (afterFrame) afterFrame(int(i));
    }
    lastFrame = beelden.count() - 1;
    return true;
  }

  std::map<QString, std::vector<int>> files;
  // Runs after each frame, as the real player lets events run there.
  std::function<void(int frame)> afterFrame;
};
