#include "platform/SoundFont.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <map>

namespace soundfont {
namespace {

quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }
void put16(QByteArray& b, qsizetype at, quint16 v) { qToLittleEndian(v, b.data() + at); }

// One sub-chunk of the preset data: fixed-size records, the last a terminal one.
struct Records {
  QByteArray bytes;
  int size = 0;
  int count() const { return int(bytes.size() / size); }
  const char* at(int i) const { return bytes.constData() + qsizetype(i) * size; }
};

constexpr int kGenInstrument = 41;

}  // namespace

std::shared_ptr<const Subset> subset(const QString& path, const std::vector<midi::Preset>& keep) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return nullptr;
  const qint64 fileSize = f.size();
  QByteArray riff = f.read(12);
  if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "sfbk") return nullptr;
  // Top-level LISTs: INFO, sdta, pdta.
  qint64 pos = 12, pdtaAt = -1;
  quint32 pdtaLen = 0;
  while (pos + 12 <= fileSize) {
    f.seek(pos);
    const QByteArray h = f.read(12);
    if (h.size() != 12) return nullptr;
    const quint32 len = le32(h.constData() + 4);
    if (h.startsWith("LIST") && h.mid(8, 4) == "pdta") {
      pdtaAt = pos;
      pdtaLen = len;
      break;
    }
    pos += 8 + qint64(len) + (len & 1);
  }
  if (pdtaAt < 0 || pdtaLen < 4 || pdtaAt + 8 + qint64(pdtaLen) > fileSize) return nullptr;
  f.seek(pdtaAt + 12);
  const QByteArray pdta = f.read(pdtaLen - 4);

  static const std::pair<const char*, int> kParts[] = {{"phdr", 38}, {"pbag", 4}, {"pmod", 10},
                                                       {"pgen", 4},  {"inst", 22}, {"ibag", 4},
                                                       {"imod", 10}, {"igen", 4},  {"shdr", 46}};
  std::map<QByteArray, Records> parts;
  for (qsizetype p = 0; p + 8 <= pdta.size();) {
    const QByteArray id = pdta.mid(p, 4);
    const quint32 len = le32(pdta.constData() + p + 4);
    if (qint64(len) > pdta.size() - p - 8) return nullptr;
    for (const auto& [name, size] : kParts)
      if (id == name) {
        if (len % size || len < quint32(size)) return nullptr;
        parts[id] = {pdta.mid(p + 8, len), size};
      }
    p += 8 + len + (len & 1);
  }
  if (parts.size() != std::size(kParts)) return nullptr;
  const Records &phdr = parts["phdr"], &pbag = parts["pbag"], &pmod = parts["pmod"], &pgen = parts["pgen"],
                &inst = parts["inst"], &ibag = parts["ibag"], &imod = parts["imod"], &igen = parts["igen"];

  // Every index must point inside its table, so the copy below stays inside.
  auto bagsOk = [](const Records& hdr, int bagField, const Records& bags) {
    for (int i = 0; i + 1 < hdr.count(); ++i)
      if (le16(hdr.at(i) + bagField) > le16(hdr.at(i + 1) + bagField) ||
          le16(hdr.at(i + 1) + bagField) >= bags.count())
        return false;
    return true;
  };
  auto zonesOk = [](const Records& bags, const Records& gens, const Records& mods) {
    for (int i = 0; i + 1 < bags.count(); ++i)
      if (le16(bags.at(i)) > le16(bags.at(i + 1)) || le16(bags.at(i + 1)) >= gens.count() ||
          le16(bags.at(i) + 2) > le16(bags.at(i + 1) + 2) || le16(bags.at(i + 1) + 2) >= mods.count())
        return false;
    return true;
  };
  if (!bagsOk(phdr, 24, pbag) || !bagsOk(inst, 20, ibag) || !zonesOk(pbag, pgen, pmod) || !zonesOk(ibag, igen, imod))
    return nullptr;

  Records nPhdr{{}, 38}, nPbag{{}, 4}, nPmod{{}, 10}, nPgen{{}, 4}, nInst{{}, 22}, nIbag{{}, 4}, nImod{{}, 10},
      nIgen{{}, 4};
  std::map<int, int> instMap;  // old instrument index -> new
  std::vector<int> instOrder;
  auto copyZones = [](int from, int to, const Records& bags, const Records& gens, const Records& mods,
                      Records& nBags, Records& nGens, Records& nMods, auto&& onGen) {
    for (int b = from; b < to; ++b) {
      QByteArray bag(4, 0);
      put16(bag, 0, quint16(nGens.count()));
      put16(bag, 2, quint16(nMods.count()));
      nBags.bytes += bag;
      for (int g = le16(bags.at(b)); g < le16(bags.at(b + 1)); ++g) {
        QByteArray gen(gens.at(g), 4);
        onGen(gen);
        nGens.bytes += gen;
      }
      for (int m = le16(bags.at(b) + 2); m < le16(bags.at(b + 1) + 2); ++m) nMods.bytes += QByteArray(mods.at(m), 10);
    }
  };
  for (int i = 0; i + 1 < phdr.count(); ++i) {
    const midi::Preset p{le16(phdr.at(i) + 22), le16(phdr.at(i) + 20)};
    if (std::find(keep.begin(), keep.end(), p) == keep.end()) continue;
    QByteArray h(phdr.at(i), 38);
    put16(h, 24, quint16(nPbag.count()));
    nPhdr.bytes += h;
    bool bad = false;
    copyZones(le16(phdr.at(i) + 24), le16(phdr.at(i + 1) + 24), pbag, pgen, pmod, nPbag, nPgen, nPmod,
              [&](QByteArray& gen) {
                if (le16(gen.constData()) != kGenInstrument) return;
                const int old = le16(gen.constData() + 2);
                if (old + 1 >= inst.count()) {
                  bad = true;
                  return;
                }
                auto [it, added] = instMap.try_emplace(old, int(instOrder.size()));
                if (added) instOrder.push_back(old);
                put16(gen, 2, quint16(it->second));
              });
    if (bad) return nullptr;
  }
  if (nPhdr.count() == 0) return nullptr;
  for (int old : instOrder) {
    QByteArray h(inst.at(old), 22);
    put16(h, 20, quint16(nIbag.count()));
    nInst.bytes += h;
    copyZones(le16(inst.at(old) + 20), le16(inst.at(old + 1) + 20), ibag, igen, imod, nIbag, nIgen, nImod,
              [](QByteArray&) {});
  }
  // The terminal records, pointing one past the last zone.
  auto terminal = [](const Records& src, Records& dst, int field, int value) {
    QByteArray t(src.at(src.count() - 1), src.size);
    put16(t, field, quint16(value));
    dst.bytes += t;
  };
  terminal(phdr, nPhdr, 24, nPbag.count());
  terminal(inst, nInst, 20, nIbag.count());
  QByteArray endBag(4, 0);
  put16(endBag, 0, quint16(nPgen.count()));
  put16(endBag, 2, quint16(nPmod.count()));
  nPbag.bytes += endBag;
  put16(endBag, 0, quint16(nIgen.count()));
  put16(endBag, 2, quint16(nImod.count()));
  nIbag.bytes += endBag;
  nPgen.bytes += QByteArray(4, 0);
  nIgen.bytes += QByteArray(4, 0);
  nPmod.bytes += QByteArray(10, 0);
  nImod.bytes += QByteArray(10, 0);
  if (nPgen.count() > 0xFFFF || nIgen.count() > 0xFFFF || nPbag.count() > 0xFFFF || nIbag.count() > 0xFFFF)
    return nullptr;

  auto s = std::make_shared<Subset>();
  s->path = path;
  s->prefix = pdtaAt;
  QByteArray body = "pdta";
  const std::pair<const char*, const Records*> out[] = {{"phdr", &nPhdr}, {"pbag", &nPbag}, {"pmod", &nPmod},
                                                         {"pgen", &nPgen}, {"inst", &nInst}, {"ibag", &nIbag},
                                                         {"imod", &nImod}, {"igen", &nIgen}, {"shdr", &parts["shdr"]}};
  for (const auto& [name, rec] : out) {
    QByteArray len(4, 0);
    qToLittleEndian(quint32(rec->bytes.size()), len.data());
    body += QByteArray(name) + len + rec->bytes;
  }
  QByteArray len(4, 0);
  qToLittleEndian(quint32(body.size()), len.data());
  s->pdta = "LIST" + len + body;
  s->head = riff.left(8);
  qToLittleEndian(quint32(s->size() - 8), s->head.data() + 4);
  return s;
}

bool read(const Subset& s, QFile& file, qint64 offset, char* out, qint64 count) {
  if (offset < 0 || count < 0 || offset + count > s.size()) return false;
  while (count > 0) {
    if (offset < 8) {
      const qint64 n = std::min<qint64>(count, 8 - offset);
      std::copy_n(s.head.constData() + offset, n, out);
      offset += n, out += n, count -= n;
    } else if (offset < s.prefix) {
      const qint64 n = std::min<qint64>(count, s.prefix - offset);
      if (!file.seek(offset) || file.read(out, n) != n) return false;
      offset += n, out += n, count -= n;
    } else {
      std::copy_n(s.pdta.constData() + (offset - s.prefix), count, out);
      return true;
    }
  }
  return true;
}

}  // namespace soundfont
