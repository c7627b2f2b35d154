// Not compiled: the year-code check reads this folder as a source tree and must refuse the
// planted bare code below, and only it.

namespace tarvex::core {

float Beispiel(const Rechenstand& rs, int16_t jahr, int geburtsjahr) {
  if (rs.JahrCode >= JC(2009) && AbMonat(rs, 2009, 7)) return 1.0f;  // 109 in a comment is fine
  if (jahr <= JC(1999)) return 2.0f;
  if (Kalenderjahr(rs.JahrCode) - geburtsjahr >= 65) return 3.0f;
  if (rs.Spalten[3] > 0 && rs.KVSatzVorjahr == 0) return 4.0f;
  Meldung("vor 109 > JahrCode");
  if (rs.JahrCode > 109) return 5.0f;
  return 0.0f;
}

}  // namespace tarvex::core
