#pragma once

#include <cstdint>

#include "core/tarif/rechenstand.hpp"

namespace tarvex::core {

// The step of classes V and VI: 2 x (tariff(1.25 x) - tariff(0.75 x)), at least the
// entry rate times the income. Result 0 (int16) for an income of 0 or less, else a whole
// amount (double, or single where the minimum applies).
Variant Klasse56Stufe(const Rechenstand& rs, const Variant& einkommen, int16_t jahr);

// The step-wise tariffs of the wage-tax program flow, one per year from 2001; 0 (int16) in
// the tax-free zone, else a whole amount as double. Tarif2022 reads RechenMonat.
Variant Tarif2001(const Variant& einkommen);
Variant Tarif2002_03(const Variant& einkommen);
Variant Tarif2004(const Variant& einkommen);
Variant Tarif2005_06(const Variant& einkommen, int16_t jahr);  // 2005 keeps the cuts, 2006 is exact
Variant Tarif2007_08(const Variant& einkommen);
Variant Tarif2009(const Variant& einkommen);
Variant Tarif2010_12(const Variant& einkommen);
Variant Tarif2013(const Variant& einkommen);
Variant Tarif2014(const Variant& einkommen);
Variant Tarif2015(const Variant& einkommen);
Variant Tarif2016(const Variant& einkommen);
Variant Tarif2017(const Variant& einkommen);
Variant Tarif2018(const Variant& einkommen);
Variant Tarif2019(const Variant& einkommen);
Variant Tarif2020(const Variant& einkommen);
Variant Tarif2021(const Variant& einkommen);
Variant Tarif2022(const Rechenstand& rs, const Variant& einkommen);
Variant Tarif2023(const Variant& einkommen);

}  // namespace tarvex::core
