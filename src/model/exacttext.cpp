// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exacttext.h"

std::string exactText(const mpq_class& v) { return v.get_str(); }

bool isWrittenAsFraction(const mpq_class& v) { return v.get_den() != 1; }

std::string approximateText(const mpq_class& v) { return v.get_str(); }

std::string surdText(const mpq_class&, const mpq_class&, const mpz_class&, int) { return {}; }

std::string plusMinusSurdText(const mpq_class&, const mpq_class&, const mpz_class&) { return {}; }
