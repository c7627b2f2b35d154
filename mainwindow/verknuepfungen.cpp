// Links with other programs (the menu "&Fernsteuerung"): the main window serves its wage
// tax, surcharge and church tax to programs on the session bus, follows items of other
// programs with its gross, class and children boxes, and lets other programs set those three
// inputs. Links are written application|topic!item, here "de.tarvex.Tarvex|/Form1!DDEKi".
#include "mainwindow/verknuepfungen.hpp"

#include "mainwindow/lohn.hpp"
#include "platform/numeric/number_format.hpp"

namespace tarvex::mainwindow {

namespace {

constexpr const char* kNichtVerfuegbar =
    "Verknüpfungen mit anderen Programmen sind nicht verfügbar, weil keine Verbindung zum Sitzungsbus "
    "(D-Bus) besteht.";

bool Buchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-'; }
bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// A name another program can own on the bus: a well-known name of two or more dotted
// elements, or a connection's own name beginning with ":".
bool Busname(const std::string& name) {
  if (name.empty() || name.size() > 255) return false;
  const bool eigener = name[0] == ':';
  size_t i = eigener ? 1 : 0;
  int elemente = 0;
  while (true) {
    const size_t anfang = i;
    while (i < name.size() && name[i] != '.') {
      const char c = name[i];
      if (!Buchstabe(c) && !Ziffer(c)) return false;
      if (i == anfang && Ziffer(c) && !eigener) return false;
      ++i;
    }
    if (i == anfang) return false;  // an empty element
    ++elemente;
    if (i == name.size()) break;
    ++i;  // the dot
  }
  return elemente >= 2;
}

}  // namespace

std::string Adresse(const std::string& element) { return std::string(kBusName) + "|" + kBusObjekt + "!" + element; }

std::optional<Verknuepfungsadresse> AdresseLesen(const std::string& text) {
  std::string zeile = text;
  // A line end after the address, as editors and spreadsheets add it, belongs to no part.
  while (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r' || zeile.back() == ' ')) zeile.pop_back();
  if (zeile.find_first_of("\r\n") != std::string::npos) return std::nullopt;
  const size_t strich = zeile.find('|');
  if (strich == std::string::npos || !Busname(zeile.substr(0, strich))) return std::nullopt;
  const size_t ausruf = zeile.find('!');
  if (ausruf == std::string::npos) return Verknuepfungsadresse{zeile, " "};
  return Verknuepfungsadresse{zeile.substr(0, ausruf), zeile.substr(ausruf + 1)};
}

Verknuepfungen::Verknuepfungen(Lohn& lohn) : lohn_(lohn) {}

Verknuepfungen::~Verknuepfungen() {
  if (!dienst_) return;
  for (auto& [box, link] : links_) dienst_->Unfollow(box);
}

void Verknuepfungen::DienstSetzen(platform::LinkService* dienst) {
  if (dienst_) {
    for (auto& [box, link] : links_) dienst_->Unfollow(box);
  }
  links_.clear();
  wartend_.clear();
  dienst_ = dienst;
  if (dienst_) dienst_->Serve(*this);
  // Every recomputation announces the three items, changed or not.
  lohn_.kontext().nachNeuberechnung = [this] {
    if (dienst_) dienst_->ItemsChanged();
  };
}

pf::TextBox* Verknuepfungen::Box(const std::string& name) {
  if (name == "DDE") return &lohn_.DDE;
  if (name == "DDEStK") return &lohn_.DDEStK;
  if (name == "MehrKind") return &lohn_.MehrKind;
  return nullptr;
}

std::string Verknuepfungen::ItemText(const std::string& item) const {
  if (item == "SteuernDDE") return lohn_.SteuernDDE.text();
  if (item == "DDESoli") return lohn_.DDESoli.text();
  if (item == "DDEKi") return lohn_.DDEKi.text();
  return {};
}

pf::LinkInputAnswer Verknuepfungen::SetInput(const std::string& input, const std::string& text) {
  pf::TextBox* box = Box(input);
  if (box == nullptr || laeuft_) return {};
  std::string ablehnung;
  Schreiben(*box, text, &ablehnung);
  if (!ablehnung.empty()) return {std::nullopt, ablehnung};
  const core::Rechenstand& rs = lohn_.rs;
  if (input == "DDE") return {pf::PlainNumberText(rs.BruttoEingabe, rs.separators), {}};
  if (input == "DDEStK") return {pf::PlainNumberText(rs.LStKlasse, rs.separators), {}};
  return {pf::PlainNumberText(rs.KfbZahl, rs.separators), {}};
}

std::string Verknuepfungen::Text(const platform::LinkValue& wert) const {
  // A number arrives as a number and is written as the user writes it; a text as it is,
  // without the line end some programs send after a value.
  if (wert.number) return pf::PlainNumberText(*wert.number, lohn_.rs.separators);
  std::string text = wert.text;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

void Verknuepfungen::Eintragen(pf::TextBox& box, const std::string& text, bool auchGleich) {
  // Cleared again however the handler ends, also by an exception.
  struct Laeuft {
    bool& flag;
    explicit Laeuft(bool& f) : flag(f) { flag = true; }
    ~Laeuft() { flag = false; }
  } laeuft(laeuft_);
  if (box.text() != text) {
    box.SetText(text);  // the change event runs the handler
  } else if (auchGleich) {
    pf::Raise(box.onChange);
  }
  box.Validate();
}

void Verknuepfungen::Schreiben(pf::TextBox& box, const std::string& text, std::string* ablehnung) {
  {
    struct Umleitung {
      Lohn& lohn;
      Umleitung(Lohn& l, std::string* ziel) : lohn(l) { lohn.ablehnungFuerVerknuepfung = ziel; }
      ~Umleitung() { lohn.ablehnungFuerVerknuepfung = nullptr; }
    } umleitung(lohn_, ablehnung);
    Eintragen(box, text, true);
  }
  // Values that arrived while a handler ran (it may have shown a message) follow now, the
  // last one of each box.
  while (!wartend_.empty()) {
    auto naechster = wartend_.begin();
    const std::string name = naechster->first;
    const std::string wert = naechster->second;
    wartend_.erase(naechster);
    if (pf::TextBox* ziel = Box(name)) Eintragen(*ziel, wert, false);
  }
}

void Verknuepfungen::Empfangen(const std::string& box, const platform::LinkValue& wert) {
  // A linked value arrives whenever the other program changes it: it rewrites the box,
  // whose change handler runs when the text is new.
  const std::string text = Text(wert);
  if (laeuft_) {
    wartend_[box] = text;
    return;
  }
  if (pf::TextBox* ziel = Box(box)) Eintragen(*ziel, text, false);
}

void Verknuepfungen::NichtVerfuegbar(const std::string& titel) {
  lohn_.dienste.messages.MsgBox(kNichtVerfuegbar, pf::msg::kExclamation, titel);
}

void Verknuepfungen::Einfuegen(const std::string& box, const std::string& titel) {
  pf::TextBox* ziel = Box(box);
  if (ziel == nullptr) return;
  if (dienst_ == nullptr) {
    NichtVerfuegbar(titel);
    return;
  }
  const std::optional<Verknuepfungsadresse> adresse = AdresseLesen(lohn_.dienste.clipboard.Text());
  if (!adresse) return;  // plain text holds no link
  // Link mode none, then topic and item, then automatic: the earlier link ends, and the
  // box receives the other program's value at once. When the other program does not
  // answer, no link is made and the box keeps its text.
  Verknuepfung& link = links_[box];
  link = {adresse->thema, adresse->element, false};
  dienst_->Unfollow(box);
  const std::optional<platform::LinkValue> wert = dienst_->Follow(
      box, adresse->thema, adresse->element, [this, box](const platform::LinkValue& neu) { Empfangen(box, neu); });
  link.automatisch = wert.has_value();
  // The box's value goes into the calculation through its change handler: once with the
  // value received, or with the text it kept.
  Schreiben(*ziel, wert ? Text(*wert) : ziel->text());
}

void Verknuepfungen::Kopieren(const std::string& item, const std::string& titel) {
  if (dienst_ == nullptr) {
    NichtVerfuegbar(titel);
    return;
  }
  lohn_.dienste.clipboard.Clear();
  lohn_.dienste.clipboard.SetText(Adresse(item));
}

Verknuepfung Verknuepfungen::Link(const std::string& box) const {
  const auto it = links_.find(box);
  return it == links_.end() ? Verknuepfung{} : it->second;
}

// ---- The menu "&Fernsteuerung" ------------------------------------------------------------

void Lohn::mnuDDE_Click() { verknuepfungen.Einfuegen("DDE", "Einfügen: Brutto"); }
void Lohn::mnuDDEStK_Click() { verknuepfungen.Einfuegen("DDEStK", "Einfügen: St.-Klasse"); }
void Lohn::mnuDDEKind_Click() { verknuepfungen.Einfuegen("MehrKind", "Einfügen: Kinder"); }
void Lohn::mnuDDELohn_Click() { verknuepfungen.Kopieren("SteuernDDE", "Kopieren: Lohnsteuer"); }
void Lohn::mnuDDESoli_Click() { verknuepfungen.Kopieren("DDESoli", "Kopieren: Soli"); }
void Lohn::mnuDDEKi_Click() { verknuepfungen.Kopieren("DDEKi", "Kopieren: Kirchen-St."); }

}  // namespace tarvex::mainwindow
