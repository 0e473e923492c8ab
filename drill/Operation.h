// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The operation of a batch's problems; the results log writes it as "A" or
// "M" and the progress report reads it back.
enum class Operation { Addition, Multiplication };
