#pragma once

#include <array>

namespace tarvex::dialogs {

// What the company-car window computes the benefit from, its boxes read as numbers.
struct Pkwnutzung {
  double listenpreis = 0;              // gross list price incl. extras and VAT
  std::array<double, 2> entfernung{};  // one-way km: 0 daily trips to work, 1 family home trips
  std::array<bool, 2> fahrer{};        // a driver is provided for that distance (+50 %)
  double heimfahrten = 0;              // family home trips per month
  bool taeglich = false;               // 0.03 % per km of the daily trips
  bool heim = false;                   // 0.002 % per km and home trip
  bool privat = true;                  // 1 % for all private use
  bool anderthalb = false;             // the box "1,5%": the 1 % part raised by half
  bool elektro = false;                // an electric car, counted only from 2019
};

// The monthly benefit of the car, rounded to cents: the list price cut to full hundreds,
// 1 % of it for private use (times 1.5 with "1,5%"), 0.03 % per km of the distance to work
// and 0.002 % per km and home trip, each distance raised by half when a driver is provided.
// From 2019 (`ab2019`) an electric car counts with half the list price for all three parts,
// as the law halves the list price itself; before 2019 the flag has no effect.
double Nutzungswert(const Pkwnutzung& n, bool ab2019);

}  // namespace tarvex::dialogs
