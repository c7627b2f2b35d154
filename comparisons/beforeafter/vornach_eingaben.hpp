#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/tarif/rechenstand.hpp"
#include "platform/services/message_service.hpp"

namespace tarvex::comparisons {

// What the questions of the before/after comparison gave: the inputs of its runs and what
// its window shows of them. A refusal, a Cancel or an empty answer gives nothing.
struct Vornacheingaben {
  int16_t vwlBleibt = 1;          // 1: existing VWL stay; 0: dissolved into the conversion
  float zuschuss = 0;             // the employer's subsidy beyond its VWL part (BAVZuschussAG of the runs)
  platform::Variant betragText;   // the conversion amount as typed (VergleichBetrag)
  double betrag = 0;              // the same as a number (VorNachBetrag)
  float kvSatzNeu = 0;            // general health rate after a switch of insurer (the current rate without one)
  bool kvSatzGewechselt = false;  // a new general rate (not 0) was entered, years up to 2008
  float kvZusatzNeu = 0;          // extra rate after a switch of insurer (from 2014)
  bool kvZusatzGefragt = false;   // the extra-rate question was answered, years from 2014
  // The insurer labels of the window, when the switch was asked.
  bool kassenlabels = false;
  std::string gkvVor, gkvNach;
};

// The 4 % limit of the calculation year in whole units: Int(core::VierProzentGrenze), the
// general West ceiling's also for a member of the miners' scheme.
float Vierprozentgrenze(const core::Rechenstand& rs);
float Vierprozentgrenze(const core::Rechenstand& rs, int16_t jahrCode);
// The employee's own conversion E: L - subsidy when the amount reaches L, else amount - subsidy.
double EigeneUmwandlung(const core::Rechenstand& rs, double betrag, float zuschuss);
// The gross raise X of dissolved VWL paid on top of the gross: VWLAGzuBrutto x VWLAGAnteil, else 0.
float Bruttoanhebung(const core::Rechenstand& rs, int16_t vwlBleibt);
// The currency word of prompts: "DM" up to 2001, else "EUR" or "€".
std::string Waehrung(const core::Rechenstand& rs);

// The menu command's questions and the comparison's inputs, in the order of the menu
// command and the first phase of the comparison: the notes on the following-year mode and
// December 2015, the VWL question, the six refusals, the employer subsidy, the switch of
// insurer, the conversion amount and the two hints. Writes nothing of the profile but
// VergleichModus (0) and, as the answers arrive, the before/after inputs its window reads
// (VorNachVWLBleibt, VorNachKVSatzNeu, VorNachKVZusatzNeu, VergleichBetrag, VorNachBetrag).
std::optional<Vornacheingaben> Vornach_fragen(core::Rechenstand& rs, platform::MessageService& meldungen,
                                              platform::InputService& eingaben);

}  // namespace tarvex::comparisons
