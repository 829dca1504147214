#include "platform/HelpPage.h"

#include <QList>
#include <initializer_list>

namespace platform::helppage {
namespace {

bool isOneOf(QStringView name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u':' || c == u'_'; }

// Elements that never hold others.
bool isVoid(QStringView name) {
  return isOneOf(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param",
                        "source", "track", "wbr"});
}

// Elements whose content is no markup.
bool isRawText(QStringView name) { return isOneOf(name, {"script", "style", "title", "textarea"}); }

// Elements that a new one of the same name closes, as Qt's parser has it.
bool closesItsKind(QStringView name) {
  return isOneOf(name, {"p", "li", "dt", "dd", "td", "th", "tr", "option"});
}

// Elements after which the text goes on in a paragraph of its own.
bool isBlock(QStringView name) {
  return isOneOf(name, {"address", "article", "aside", "blockquote", "body", "br", "caption", "center",
                        "dd", "div", "dl", "dt", "footer", "form", "h1", "h2", "h3", "h4", "h5", "h6",
                        "header", "hr", "html", "li", "main", "nav", "ol", "p", "pre", "section",
                        "table", "tbody", "tfoot", "thead", "tr", "ul"});
}

// Walks a page once, handing its text and its tags to `text(QStringView)` and
// `tag(QStringView name, bool end)`; either stops the walk by returning false.
// Comments, declarations and the content of raw-text elements are skipped.
template <typename Text, typename Tag>
void walk(QStringView s, Text text, Tag tag) {
  const qsizetype n = s.size();
  qsizetype i = 0;
  while (i < n) {
    const qsizetype lt = s.indexOf(u'<', i);
    const qsizetype textEnd = lt < 0 ? n : lt;
    if (textEnd > i && !text(s.sliced(i, textEnd - i))) return;
    if (lt < 0) return;
    i = lt + 1;
    if (i >= n) return;
    if (s.sliced(lt).startsWith(u"<!--")) {
      const qsizetype close = s.indexOf(u"-->", lt + 4);
      i = close < 0 ? n : close + 3;
      continue;
    }
    if (s[i] == u'!' || s[i] == u'?') {
      const qsizetype close = s.indexOf(u'>', i);
      i = close < 0 ? n : close + 1;
      continue;
    }
    const bool end = s[i] == u'/';
    const qsizetype nameStart = end ? i + 1 : i;
    if (nameStart >= n || !s[nameStart].isLetter()) {
      if (!text(s.sliced(lt, 1))) return;  // a stray "<" is text
      continue;
    }
    qsizetype k = nameStart;
    while (k < n && isNameChar(s[k])) ++k;
    const QStringView name = s.sliced(nameStart, k - nameStart);
    // Up to the tag's ">", past quoted attribute values.
    while (k < n && s[k] != u'>') {
      if (s[k] == u'"' || s[k] == u'\'') {
        const qsizetype close = s.indexOf(s[k], k + 1);
        k = close < 0 ? n : close;
      }
      ++k;
    }
    const bool selfClosing = k < n && s[k - 1] == u'/';
    i = k < n ? k + 1 : n;
    if (!tag(name, end)) return;
    if (!end && selfClosing && !tag(name, true)) return;
    if (!end && !selfClosing && isRawText(name)) {
      // Up to its end tag, whatever the case.
      qsizetype at = i;
      for (;;) {
        const qsizetype close = s.indexOf(u"</", at);
        if (close < 0) {
          i = n;
          break;
        }
        if (s.sliced(close + 2).startsWith(name, Qt::CaseInsensitive)) {
          i = close;
          break;
        }
        at = close + 2;
      }
    }
  }
}

// The open elements, as far as the layout will nest them.
class Nesting {
 public:
  // False once a limit is passed.
  bool tag(QStringView name, bool end) {
    if (end) {
      for (qsizetype k = open_.size() - 1; k >= 0; --k) {
        if (open_[k].compare(name, Qt::CaseInsensitive) != 0) continue;
        while (open_.size() > k) pop();
        break;
      }
      return true;
    }
    if (++elements_ > kMaxElements) return false;
    if (isVoid(name)) return true;
    if (closesItsKind(name) && !open_.isEmpty() && open_.last().compare(name, Qt::CaseInsensitive) == 0) pop();
    open_.append(name);
    if (isOneOf(name, {"table"})) ++tables_;
    return open_.size() <= kMaxDepth && tables_ <= kMaxTableDepth;
  }

 private:
  void pop() {
    if (isOneOf(open_.last(), {"table"})) --tables_;
    open_.removeLast();
  }
  QList<QStringView> open_;
  int elements_ = 0;
  int tables_ = 0;
};

// The page's text as paragraphs of a page that fits: whitespace runs as one
// space, a paragraph at every block, the rest left out where the limits come.
QString textOnly(QStringView html) {
  constexpr qsizetype kMaxText = kMaxChars / 2;
  constexpr int kMaxParagraphs = kMaxElements / 2;
  QString out = QStringLiteral("<html><body>");
  QString paragraph;
  bool space = false;
  int paragraphs = 0;
  auto full = [&] { return out.size() + paragraph.size() >= kMaxText || paragraphs >= kMaxParagraphs; };
  auto flush = [&] {
    if (!paragraph.isEmpty()) {
      out += QStringLiteral("<p>") + paragraph + QStringLiteral("</p>");
      ++paragraphs;
    }
    paragraph.clear();
    space = false;
  };
  walk(
      html,
      [&](QStringView t) {
        for (QChar c : t) {
          if (full()) return false;
          if (c.isSpace()) {
            space = !paragraph.isEmpty();
            continue;
          }
          if (space) paragraph += u' ';
          space = false;
          // Character references stay as they are, for the layout to read.
          if (c == u'<')
            paragraph += QStringLiteral("&lt;");
          else
            paragraph += c;
        }
        return !full();
      },
      [&](QStringView name, bool) {
        if (isBlock(name))
          flush();
        else if (isOneOf(name, {"td", "th"}))
          space = !paragraph.isEmpty();
        return !full();
      });
  flush();
  return out + QStringLiteral("</body></html>");
}

}  // namespace

bool fits(QStringView page) {
  if (page.size() > kMaxChars) return false;
  Nesting nesting;
  bool within = true;
  walk(
      page, [](QStringView) { return true; },
      [&](QStringView name, bool end) { return within = nesting.tag(name, end); });
  return within;
}

QString forLayout(const QString& html) { return fits(html) ? html : textOnly(html); }

}  // namespace platform::helppage
