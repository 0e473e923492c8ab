#pragma once

class ResultsLog {
};
