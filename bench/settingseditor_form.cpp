// The settings editor from its start to the filled window model: the file read, every
// control filled and the composition kept for the save, on a file of every section (in the
// page cache after the first round).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "settingseditor/setupform.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_services.hpp"

namespace {

const std::string kDatei =
    "[Warnungen]\r\nWarnen=0\r\nMUS=0\r\n"
    "[folgender Zeitraum]\r\nKVA=4987,5\r\nKVN=4987,5\r\nRVA=7300\r\nRVN=7100\r\nRVB=18,6\r\nAVB=2,6\r\n"
    "PVB=3,4\r\nGVA=520\r\nGVN=520\r\nHKFB=3012\r\nKVB=14,6\r\nFB=0\r\nAGE=0\r\nFBP=0\r\nAGEP=0\r\nSOL=5,5\r\n"
    "KNAPA=8950\r\nKNAPN=8750\r\nKNAZUA=520\r\nKNAZUN=520\r\nKNAZUP=6,1\r\n"
    "[Starteinstellungen]\r\nKinderfreibetr\xe4ge=1\r\nSteuerklasse=4\r\nKirchensteuerpflicht=1\r\nNeuland=0\r\n"
    "Land=9\r\nSymbolleiste=1\r\nErl\xe4uterungszeile=1\r\nTooltips=-1\r\nSV-Automatik=3\r\nSonder=0\r\n"
    "Knappschaft=0\r\nInsolvenzumlage=1\r\nKVzusatzB=1,6\r\nFreibetr=-1\r\n"
    "[Kammerbeitrag]\r\nProzent=0,15\r\nab=450\r\nmaximal=12,5\r\n"
    "[Krankenkassenbeitr\xe4ge]\r\nKasse1=AOK\r\nBeitrag1=1,6\r\nKasse2=TK\r\nBeitrag2=1,2\r\n"
    "[Randeinstellung]\r\nlinks=20\r\noben=5\r\nFontsize=11\r\nFusszeile=1\r\nAnfangstext=Muster GmbH\r\n"
    "[Arbeitgeber]\r\nU1=1,6\r\nU2=0,44\r\nBGG=1,3\r\nBG-Grenze=84000\r\n"
    "[Stundenlohn]\r\n0=12,41\r\n1=14\r\n"
    "[Farben]\r\n0=8454143\r\n1=255\r\n2=16711680\r\n";

void BM_StartBisGefuellt(benchmark::State& state) {
  tarvex::support::TempFolder ordner;
  const std::filesystem::path datei = ordner / "tarvex.ini";
  tarvex::support::WriteBytes(datei, kDatei);
  tarvex::platform::TestServices dienste;
  for (auto _ : state) {
    tarvex::settingseditor::setupForm fenster(dienste.services, datei);
    fenster.Load();
    benchmark::DoNotOptimize(fenster.vorher().size());
  }
}
BENCHMARK(BM_StartBisGefuellt)->Unit(benchmark::kMicrosecond);

}  // namespace
