/*
 * Runs a profile file through the profile calculator on the state of a test fixture, so a test
 * finds the results in the fixture afterwards. Profil starts a Kopienrechner, which gives the
 * calculator a Kopienplatz that refers back to the fixture.
 */
#include "tests/support/kopienprofil.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/rechnen/profil_rechner.hpp"

namespace tarvex::support {

namespace {

// The place of tarvex-rechnen's computation: the fixture's own copy.
class Kopienplatz : public rechnen::Rechenplatz {
 public:
  explicit Kopienplatz(Kopienprofil& p) : p_(p) {}
  core::Rechenstand& Stand() override { return p_.rs; }
  core::LohnBasis& Fenster() override { return p_.lohn; }
  core::Rechenkontext& Kontext() override { return p_.kopie.kontext(); }
  std::vector<std::string> Meldungen() const override { return p_.kopie.meldungen.Texts(); }

 private:
  Kopienprofil& p_;
};

class Kopienrechner : public rechnen::Profilrechner {
 public:
  explicit Kopienrechner(Kopienprofil& p) : p_(p) {}

 protected:
  // Each place is a new object over the same fixture, so what one computation leaves there is
  // still present for the next.
  std::unique_ptr<rechnen::Rechenplatz> PlatzAnlegen() override { return std::make_unique<Kopienplatz>(p_); }

 private:
  Kopienprofil& p_;
};

}  // namespace

void Kopienprofil::Profil(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  // A failed ASSERT returns from this function alone; the calling test goes on.
  ASSERT_TRUE(ein.is_open()) << datei;
  std::ostringstream aus, fehler;
  Kopienrechner rechner(*this);
  EXPECT_EQ(rechner.Verarbeiten(ein, datei.string(), aus, fehler, false), 0) << fehler.str();
}

}  // namespace tarvex::support
