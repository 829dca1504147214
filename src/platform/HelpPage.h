#pragma once
// What the help viewer hands to Qt's text layout. The layout's time grows fast
// with how deeply a page nests (nested tables double it each level) and with
// its size: a page of a few kilobytes can take minutes, all that time freezing
// the window that asked for help. A cheap scan of the page before the layout
// sees it keeps what is laid out within limits far above the shipped help
// (10 kB, some 150 elements, 6 deep, tables 1 deep); a page beyond them is
// shown as its text alone, and what lies past the limits is left out.
#include <QString>
#include <QStringView>

namespace platform::helppage {

constexpr qsizetype kMaxChars = 128 * 1024;
constexpr int kMaxElements = 2000;
constexpr int kMaxDepth = 32;  // elements open inside one another
constexpr int kMaxTableDepth = 4;

// Whether the page (HTML, or Markdown with its HTML) is within all four limits.
bool fits(QStringView page);
// An HTML page as it is when it fits; otherwise its text alone, as a page
// that fits.
QString forLayout(const QString& html);

}  // namespace platform::helppage
