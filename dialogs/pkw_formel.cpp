/*
 * Computes the monthly car benefit purely from its arguments, rounding to cents once, at the end.
 */
#include "dialogs/pkw_formel.hpp"

#include "platform/numeric/rounding.hpp"

namespace tarvex::dialogs {

double Nutzungswert(const Pkwnutzung& n, bool ab2019) {
  // A price of 35980 becomes 35900; halved for an electric car, 17950 is not cut again.
  const double hunderte = platform::Int(n.listenpreis / 100.0) * 100.0;
  const double e = n.elektro && ab2019 ? 2.0 : 1.0;
  const double d0 = n.entfernung[0] * (n.fahrer[0] ? 1.5 : 1.0);
  const double d1 = n.entfernung[1] * (n.fahrer[1] ? 1.5 : 1.0);
  const double f = n.anderthalb ? 1.5 : 1.0;
  const double satz =
      (n.heim ? 0.00002 * d1 * n.heimfahrten : 0.0) + (n.taeglich ? 0.0003 * d0 : 0.0) + (n.privat ? 0.01 * f : 0.0);
  return platform::RundenPerFormat(hunderte / e * satz, 2);
}

}  // namespace tarvex::dialogs
