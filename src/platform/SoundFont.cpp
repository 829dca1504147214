#include "platform/SoundFont.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <map>
#include <memory>

#include "platform/DataFile.h"

namespace soundfont {
namespace {

quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }

// One table of the preset data: fixed-size records, the last a terminal one.
struct Records {
  const char* data = nullptr;
  int size = 0;
  int count = 0;
  const char* at(int i) const { return data + qsizetype(i) * size; }
};

// The preset data is a few hundred kB; a file claiming more is not a font we read.
constexpr quint32 kMaxPresetData = 16u << 20;
// Longer than any instrument sample: ten minutes at 48 kHz.
constexpr quint32 kMaxSampleFrames = 48000u * 600u;
// Zeros after each sample, so interpolation may read one past the end.
constexpr int kGuard = 8;

using Keys = std::bitset<128>;

Keys keyRange(int lo, int hi) {
  Keys k;
  for (int i = std::max(lo, 0); i <= std::min(hi, 127); ++i) k.set(std::size_t(i));
  return k;
}

struct Tables {
  Records phdr, pbag, pmod, pgen, inst, ibag, imod, igen, shdr;
};

// What one load may read of a table of bags, generators or modulators. Each
// preset and instrument is read once, so a sound font never reads a record
// twice; a damaged one whose ranges overlap runs out here instead of costing
// minutes and gigabytes.
struct Budget {
  qint64 bags = 0, gens = 0, mods = 0;
};
// More zones than any tune's presets and instruments have together.
constexpr int kMaxZones = 1 << 16;
// A voice holds only so many modulators: beyond these a zone's are not read.
constexpr std::size_t kMaxZoneMods = 16;

// The zones of one preset or instrument: its bags [first, last), each naming
// its generators and modulators. Nothing outside the tables is read; a zone
// whose indices do not hold is left out.
std::vector<Zone> zones(int first, int last, const Records& bags, const Records& gens, const Records& mods,
                        int linkGen, int linkCount, Budget& budget, int& zoneCount) {
  std::vector<Zone> out;
  if (first < 0 || last <= first || last >= bags.count) return out;
  Zone global;
  bool haveGlobal = false;
  for (int b = first; b < last; ++b) {
    const int g0 = le16(bags.at(b)), g1 = le16(bags.at(b + 1));
    const int m0 = le16(bags.at(b) + 2), m1 = le16(bags.at(b + 1) + 2);
    if (--budget.bags < 0 || zoneCount >= kMaxZones) break;
    if (g0 > g1 || g1 >= gens.count || m0 > m1 || m1 >= mods.count) continue;
    budget.gens -= g1 - g0, budget.mods -= m1 - m0;
    if (budget.gens < 0 || budget.mods < 0) break;
    Zone z = haveGlobal ? global : Zone{};
    bool linked = false;
    for (int g = g0; g < g1 && !linked; ++g) {
      const int op = le16(gens.at(g));
      const qint16 amount = qint16(le16(gens.at(g) + 2));
      const auto lo = std::uint8_t(quint16(amount) & 0xFF), hi = std::uint8_t(quint16(amount) >> 8);
      if (op == kKeyRange) {
        z.loKey = lo, z.hiKey = std::min<std::uint8_t>(hi, 127);
      } else if (op == kVelRange) {
        z.loVel = lo, z.hiVel = std::min<std::uint8_t>(hi, 127);
      } else if (op == linkGen) {
        if (quint16(amount) + 1 < linkCount) z.link = quint16(amount);
        linked = true;  // the format puts it last; anything after it is ignored
      } else if (op < kGenCount && op != kPitch && op != kInstrument && op != kSampleId) {
        z.gen[std::size_t(op)] = amount;
        z.has.set(std::size_t(op));
      }
    }
    for (int m = m0; m < m1; ++m) {
      const char* r = mods.at(m);
      Modulator mod{le16(r), le16(r + 2), qint16(le16(r + 4)), le16(r + 6), le16(r + 8)};
      auto same = std::find_if(z.mods.begin(), z.mods.end(), [&](const Modulator& o) { return o.sameAs(mod); });
      if (same != z.mods.end()) *same = mod;
      else if (z.mods.size() < kMaxZoneMods) z.mods.push_back(mod);
    }
    if (b == first && !linked) {
      global = z;
      haveGlobal = true;
    } else if (z.link >= 0) {
      out.push_back(std::move(z));
      ++zoneCount;
    }
  }
  return out;
}

// Reads the header and both tables of a font: the sample chunk's place and the
// preset data.
bool readLayout(QFile& f, qint64& smplAt, quint32& smplFrames, QByteArray& pdta) {
  const qint64 fileSize = f.size();
  const QByteArray riff = f.read(12);
  if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "sfbk") return false;
  smplAt = -1;
  for (qint64 pos = 12; pos + 12 <= fileSize;) {
    if (!f.seek(pos)) return false;
    const QByteArray h = f.read(12);
    if (h.size() != 12) return false;
    const quint32 len = le32(h.constData() + 4);
    if (len < 4 || pos + 8 + qint64(len) > fileSize) return false;
    if (h.startsWith("LIST") && h.mid(8, 4) == "sdta") {
      for (qint64 p = pos + 12; p + 8 <= pos + 8 + qint64(len);) {
        if (!f.seek(p)) return false;
        const QByteArray s = f.read(8);
        if (s.size() != 8) return false;
        const quint32 slen = le32(s.constData() + 4);
        if (p + 8 + qint64(slen) > pos + 8 + qint64(len)) return false;
        if (s.startsWith("smpl")) {
          smplAt = p + 8;
          smplFrames = slen / 2;
          break;
        }
        p += 8 + qint64(slen) + (slen & 1);
      }
    } else if (h.startsWith("LIST") && h.mid(8, 4) == "pdta") {
      if (len > kMaxPresetData) return false;
      pdta = f.read(len - 4);
      if (pdta.size() != qsizetype(len - 4)) return false;
    }
    pos += 8 + qint64(len) + (len & 1);
  }
  return smplAt >= 0 && !pdta.isEmpty();
}

bool readTables(const QByteArray& pdta, Tables& t) {
  const std::pair<const char*, Records*> parts[] = {{"phdr", &t.phdr}, {"pbag", &t.pbag}, {"pmod", &t.pmod},
                                                    {"pgen", &t.pgen}, {"inst", &t.inst}, {"ibag", &t.ibag},
                                                    {"imod", &t.imod}, {"igen", &t.igen}, {"shdr", &t.shdr}};
  const int sizes[] = {38, 4, 10, 4, 22, 4, 10, 4, 46};
  int found = 0;
  for (qsizetype p = 0; p + 8 <= pdta.size();) {
    const quint32 len = le32(pdta.constData() + p + 4);
    if (qint64(len) > pdta.size() - p - 8) return false;
    for (int i = 0; i < 9; ++i)
      if (pdta.mid(p, 4) == parts[i].first && !parts[i].second->data) {
        if (len % quint32(sizes[i]) || len < quint32(sizes[i])) return false;
        *parts[i].second = {pdta.constData() + p + 8, sizes[i], int(len / quint32(sizes[i]))};
        ++found;
      }
    p += 8 + qsizetype(len) + (len & 1);
  }
  return found == 9;
}

}  // namespace

std::int16_t defaultValue(int gen) {
  switch (gen) {
    case kFilterFc: return 13500;
    case kModLfoDelay: case kVibLfoDelay: case kModEnvDelay: case kModEnvAttack: case kModEnvHold:
    case kModEnvDecay: case kModEnvRelease: case kVolEnvDelay: case kVolEnvAttack: case kVolEnvHold:
    case kVolEnvDecay: case kVolEnvRelease:
      return -12000;
    case kKeynum: case kVelocity: case kRootKey: return -1;
    case kScaleTuning: return 100;
    default: return 0;
  }
}

const Preset* Font::find(midi::Preset p) const {
  auto exact = [this](midi::Preset id) -> const Preset* {
    for (const Preset& pr : presets)
      if (pr.id == id) return &pr;
    return nullptr;
  };
  if (const Preset* pr = exact(p)) return pr;
  return exact(p.bank == 128 ? midi::Preset{128, 0} : midi::Preset{0, p.program});
}

std::size_t Font::sampleBytes() const {
  std::size_t n = 0;
  for (const Sample& s : samples) n += s.pcm.size() * sizeof(std::int16_t);
  return n;
}

std::shared_ptr<const Font> load(const QString& path, const std::vector<Use>& uses) {
  if (uses.empty()) return nullptr;
  const std::unique_ptr<QFile> file = platform::datafile::open(path, platform::datafile::kMaxSoundFont);
  if (!file) return nullptr;
  QFile& f = *file;
  qint64 smplAt = -1;
  quint32 smplFrames = 0;
  QByteArray pdta;
  Tables t;
  if (!readLayout(f, smplAt, smplFrames, pdta) || !readTables(pdta, t)) return nullptr;

  // Which presets of the file the tune reaches, and with which keys.
  std::map<midi::Preset, int> presetAt;  // by id, the first in the file
  for (int i = 0; i + 1 < t.phdr.count; ++i)
    presetAt.try_emplace(midi::Preset{le16(t.phdr.at(i) + 22), le16(t.phdr.at(i) + 20)}, i);
  std::map<int, Keys> presetKeys;
  for (const Use& u : uses) {
    auto it = presetAt.find(u.preset);
    if (it == presetAt.end())
      it = presetAt.find(u.preset.bank == 128 ? midi::Preset{128, 0} : midi::Preset{0, u.preset.program});
    if (it != presetAt.end() && u.key >= 0 && u.key < 128) presetKeys[it->second].set(std::size_t(u.key));
  }
  if (presetKeys.empty()) return nullptr;

  auto font = std::make_shared<Font>();
  Budget presetBudget{t.pbag.count, t.pgen.count, t.pmod.count};
  Budget instBudget{t.ibag.count, t.igen.count, t.imod.count};
  int zoneCount = 0;
  std::map<int, int> instAt;  // file index -> font index
  std::vector<Keys> instKeys;
  for (const auto& [i, keys] : presetKeys) {
    Preset p{{le16(t.phdr.at(i) + 22), le16(t.phdr.at(i) + 20)},
             zones(le16(t.phdr.at(i) + 24), le16(t.phdr.at(i + 1) + 24), t.pbag, t.pgen, t.pmod, kInstrument,
                   t.inst.count, presetBudget, zoneCount)};
    for (Zone& z : p.zones) {
      const Keys reached = keys & keyRange(z.loKey, z.hiKey);
      auto [it, added] = instAt.try_emplace(z.link, int(instAt.size()));
      if (added) instKeys.emplace_back();
      instKeys[std::size_t(it->second)] |= reached;
      z.link = it->second;
    }
    font->presets.push_back(std::move(p));
  }

  font->instruments.resize(instAt.size());
  std::map<int, int> sampleAt;
  std::vector<bool> sampleUsed;
  for (const auto& [i, at] : instAt) {
    Instrument& in = font->instruments[std::size_t(at)];
    in.zones = zones(le16(t.inst.at(i) + 20), le16(t.inst.at(i + 1) + 20), t.ibag, t.igen, t.imod, kSampleId,
                     t.shdr.count, instBudget, zoneCount);
    for (Zone& z : in.zones) {
      auto [it, added] = sampleAt.try_emplace(z.link, int(sampleAt.size()));
      if (added) sampleUsed.push_back(false);
      if ((instKeys[std::size_t(at)] & keyRange(z.loKey, z.hiKey)).any()) sampleUsed[std::size_t(it->second)] = true;
      z.link = it->second;
    }
  }

  font->samples.resize(sampleAt.size());
  // Samples do not overlap in a sound font: what they hold together is at most
  // the sample data (twice, for a font that shares some). Headers that claim
  // the same data over and over get no more.
  qint64 framesLeft = 2 * qint64(smplFrames);
  for (const auto& [i, at] : sampleAt) {
    const char* h = t.shdr.at(i);
    const quint32 start = le32(h + 20), end = le32(h + 24), loopStart = le32(h + 28), loopEnd = le32(h + 32);
    const quint32 rate = le32(h + 36);
    const int pitch = std::uint8_t(h[40]);
    const int correction = std::int8_t(h[41]);
    const quint16 type = le16(h + 44);
    Sample& s = font->samples[std::size_t(at)];
    s.rate = rate >= 400 && rate <= 200000 ? int(rate) : 44100;
    s.rootKey = pitch <= 127 ? pitch : 60;
    s.correction = correction;
    // ROM samples are not in the file; compressed ones this reader cannot decode.
    if (!sampleUsed[std::size_t(at)] || (type & 0x8000) || (type & 0x10)) continue;
    if (start >= end || end > smplFrames || end - start > kMaxSampleFrames) continue;
    const quint32 frames = end - start;
    if (qint64(frames) > framesLeft) continue;
    framesLeft -= frames;
    s.pcm.assign(std::size_t(frames) + kGuard, 0);
    if (!f.seek(smplAt + qint64(start) * 2) ||
        f.read(reinterpret_cast<char*>(s.pcm.data()), qint64(frames) * 2) != qint64(frames) * 2) {
      s.pcm.clear();
      continue;
    }
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN)
      for (std::int16_t& v : s.pcm) v = qFromLittleEndian(v);
    if (loopStart >= start && loopEnd <= end && loopEnd > loopStart + 1)
      s.loopStart = loopStart - start, s.loopEnd = loopEnd - start;
  }
  return font;
}

QString defaultPath() {
  for (const char* p : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                        "/usr/share/sounds/sf2/default-GM.sf2"}) {
    if (QFile::exists(QString::fromLatin1(p))) return QString::fromLatin1(p);
  }
  return {};
}

}  // namespace soundfont
