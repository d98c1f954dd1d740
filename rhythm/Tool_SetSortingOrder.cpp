/*
 * Passes RendererSortingOrder on once, at Start: to the quad renderer or, only when there is none,
 * to the particle system, and in either case to the trail renderer if the object has one.
 */
#include "rhythm/Tool_SetSortingOrder.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/TrailRenderer.h"

void Tool_SetSortingOrder::Start() {
    engine::GameObject& object = GetGameObject();
    if (auto* mesh = object.GetComponent<engine::QuadRenderer>())
        mesh->SetSortingOrder(RendererSortingOrder);
    else if (auto* particles = object.GetComponent<engine::ParticleSystem>())
        particles->SetSortingOrder(RendererSortingOrder);
    if (auto* trail = object.GetComponent<engine::TrailRenderer>())
        trail->SetSortingOrder(RendererSortingOrder);
}
