#pragma once

#include <string>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::comparisons {

// The texts of the before/after window's header, from the profile as it stands.

// The federal state's name: the eastern list with LandNeu, else the western one.
std::string Landname(const core::Rechenstand& rs);
// "Steuerklasse: " class "/" child allowances; with the factor method (class 4, factor below
// 1) "St.-Klasse: " class "/" factor (three decimals) "/" child allowances.
std::string Steuerklassentext(const core::Rechenstand& rs);
// The health rate as the window's load writes it: the rate up to June 2005, with "+0,9%" up to
// 2014, with the extra rate from 2015.
std::string GKVsatz_beim_Laden(const core::Rechenstand& rs);
// The health rate as the comparison writes it before the window shows: the load's text for a
// statutory insured employee, else the private premium (from 2010) or "private KV" /
// "nicht SV-pflichtig".
std::string GKVsatztext(const core::Rechenstand& rs);
std::string Kirchsatztext(const core::Rechenstand& rs);

// The employer's parts: the VWL part and the pension subsidy with it, prefixed "+ " when paid
// on top of the gross, "incl. " when contained in it (only with a VWL part).
struct Zuschusstexte {
  std::string vwl, bav;
};
Zuschusstexte Zuschusstexte_bilden(const core::Rechenstand& rs, float zuschuss);

}  // namespace tarvex::comparisons
