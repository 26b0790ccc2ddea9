/*
 * Draws random numbers from a seeded engine and filters some of them into pink noise. White, pink
 * and uniform draws all advance the same engine, so the order of calls decides the results.
 */
#include "tools/assetgen/lib/Noise.hpp"

namespace assetgen {

Noise::Noise(std::uint32_t seed) : engine_(seed) {}

double Noise::uniform(double low, double high) {
    return low + (high - low) * (static_cast<double>(engine_()) / 4294967296.0);
}

float Noise::white() {
    return static_cast<float>(uniform(-1.0, 1.0));
}

float Noise::pink() {
    // Paul Kellet's economy filter bank over white noise.
    const double w = uniform(-1.0, 1.0);
    double* b = pinkState_;
    b[0] = 0.99886 * b[0] + w * 0.0555179;
    b[1] = 0.99332 * b[1] + w * 0.0750759;
    b[2] = 0.96900 * b[2] + w * 0.1538520;
    b[3] = 0.86650 * b[3] + w * 0.3104856;
    b[4] = 0.55000 * b[4] + w * 0.5329522;
    b[5] = -0.7616 * b[5] - w * 0.0168980;
    // b[6] still holds the previous call's scaled white sample here, so the sum must come before
    // its update.
    const double sum = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362;
    b[6] = w * 0.115926;
    return static_cast<float>(sum * 0.11);
}

} // namespace assetgen
