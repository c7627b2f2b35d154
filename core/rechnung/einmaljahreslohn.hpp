#pragma once

#include <optional>

#include "core/tarif/rechenstand.hpp"

// The annual wages a one-off payment's wage tax is the difference of (§ 39b Abs. 3 EStG): the
// expected annual wage without the payment and the same with it, each less the year's
// allowances taken from it as a whole year. Built here once for both methods of the one-off
// tab; the payment's tax, surcharge, church tax and measure tax read them, and so does every
// side computation and search, since they all recompute.
namespace tarvex::core {

// One annual wage as the year's wage tax takes it.
struct Jahreslohnteile {
  // The wage less the pension allowance with its surcharge, the age relief and the tax-card
  // allowance.
  Currency lohn;
  // The wage the Vorsorgepauschale is taken from: from 2010 the wage before the allowances,
  // 2006-2009 the wage after the pension allowance and the age relief (earlier years take
  // their table step's upper end).
  Currency vorsorgelohn;
  // From 2005 with pension payments: the lump sums for work expenses (the 102 for pensions
  // beside the employee lump sum, each at most what is left of its part of the wage).
  std::optional<float> pauschbetraege;
};

struct Einmaljahreslohn {
  Jahreslohnteile ohne;      // the expected annual wage without the payment (J0)
  Jahreslohnteile mit;       // with it (J1)
  Jahreslohnteile massstab;  // J1 less the year's child allowances of the surcharge measure (M)
};

// The year without the payment is the taxable pay before the allowances (the month's pay
// `StPflVorFreibetraegen`) of the whole year: in the automatic method twelve such months; in
// the exact method the taxable pay so far as typed, the months still to come at this month's
// pay and the earlier one-off payments of the year. The payment enters with the cents it shows
// and, where a direct insurance is paid out of it, less what leaves it (`pauschalKorrektur`,
// negative). The pension payments of the year are twelve months of this month's. The pension
// allowance and its surcharge are those of the first month's pension for the year, the same in
// both wages; the age relief is taken from each wage less its pension payments, at most the
// year's cap in each, so the payment bears what the year without it left of the cap.
Einmaljahreslohn EinmalJahreslohn(const Rechenstand& rs, double pauschalKorrektur);

}  // namespace tarvex::core
