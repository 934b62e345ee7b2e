/*
 * Keeps one resource for each address and counts its references. LoadInternal() finds or creates
 * the resource, loads its dependencies before it and starts its own load; asynchronous ones then
 * move on in Update(). Unload() merely queues a resource whose count has come to zero, and
 * LateUpdate() destroys what is still queued. Initialize() has to come first, since it picks the
 * mode and, for bundles, fills the tables that name the dependencies.
 */
#include "framework/resources/ResourceManager.h"

#include "framework/resources/EditorResource.h"
#include "framework/resources/Resource.h"
#include "framework/resources/ResourceAsync.h"

namespace framework::inline ResourceFramework {

void ResourceManager::Initialize(std::string_view platform, FileCallback getFileCallback, bool editor,
                                 std::uint64_t offset)
{
    m_Editor = editor;
    if (m_Editor)
        return;

    BundleManager::Instance().Initialize(platform, std::move(getFileCallback), offset);
    ReadTables();
}

void ResourceManager::ReadTables()
{
    const BundleManager& bundles = BundleManager::Instance();
    const auto manifest = BundleFile::Open(bundles.GetFileUrl(MANIFEST_BUNDLE), bundles.offset);
    // This gives a view of the loaded bytes, not a copy, so manifest stays in scope until Read()
    // has used all three tables.
    const auto bytesOf = [&manifest](std::string_view address) -> std::string_view {
        if (const Bytes* table = manifest->Load<Bytes>(address))
            return table->bytes;
        throw FatalError("The game's files are damaged: {} has no \"{}\".", MANIFEST_BUNDLE, address);
    };

    const std::string_view resourceTable = bytesOf(RESOURCE_ASSET_NAME);
    const std::string_view bundleTable = bytesOf(BUNDLE_ASSET_NAME);
    const std::string_view dependencyTable = bytesOf(DEPENDENCY_ASSET_NAME);
    BundleTables::operator=(Read(resourceTable, bundleTable, dependencyTable));
}

void ResourceManager::LoadWithCallback(std::string_view url, bool async, ResourceCallback callback)
{
    AResource& resource = LoadInternal(url, async);
    // If the resource is already done, the callback runs before this method returns.
    if (resource.done)
        callback(&resource);
    else
        resource.finishedCallback.Add(std::move(callback));
}

ResourceAwaiter ResourceManager::LoadWithAwaiter(std::string_view url)
{
    AResource& resource = LoadInternal(url, true);
    if (resource.awaiter)
        return *resource.awaiter;

    const ResourceAwaiter& awaiter = resource.awaiter.emplace();
    // Update() sets results just for resources in m_AsyncList, so one that is already done must
    // get its result here, or its task would wait forever.
    if (resource.done)
        awaiter.SetResult(&resource);
    return awaiter;
}

AResource& ResourceManager::LoadInternal(std::string_view url, bool async)
{
    if (AResource* known = Find(url)) {
        // With no references left it may be waiting in the unload queue; taking it off keeps
        // LateUpdate() from destroying it under its new holder.
        if (known->reference == 0)
            std::erase(m_NeedUnloadList, known);
        known->AddReference();
        return *known;
    }

    AResource& resource = Create(url, async);
    // Each dependency gets a reference on behalf of this resource, which LateUpdate() gives back.
    // They are in place before Load(), because an asynchronous resource waits for their bundles.
    if (const auto needed = ResourceDependencyDic.find(url); needed != ResourceDependencyDic.end())
        for (const std::string& dependency : needed->second)
            resource.dependencies.emplace_back(&LoadInternal(dependency, async));
    resource.AddReference();
    resource.Load();
    return resource;
}

AResource& ResourceManager::Create(std::string_view url, bool async)
{
    std::unique_ptr<AResource> resource;
    if (m_Editor) {
        resource = std::make_unique<EditorResource>();
    } else if (async) {
        auto loading = std::make_unique<ResourceAsync>();
        // The list does not own its entries, m_ResourceDic does; LateUpdate() must therefore clear
        // an entry before the resource goes.
        m_AsyncList.push_back(loading.get());
        resource = std::move(loading);
    } else {
        resource = std::make_unique<Resource>();
    }
    resource->url = url;
    return *m_ResourceDic.emplace(url, std::move(resource)).first->second;
}

void ResourceManager::Unload(Ref<IResource> resource)
{
    auto* counted = dynamic_cast<AResource*>(resource.Get());
    if (!counted)
        throw Error("ResourceManager.Unload() resource is null.");

    counted->ReduceReference();
    // The resource stays in m_ResourceDic while it is queued, so that a load in the same frame can
    // still find it.
    if (counted->reference == 0)
        m_NeedUnloadList.push_back(counted);
}

void ResourceManager::Unload(std::string_view assetUrl)
{
    if (assetUrl.empty())
        throw Error("ResourceManager.Unload() assetUrl is null.");

    AResource* resource = Find(assetUrl);
    if (!resource)
        throw Error("ResourceManager.Unload(),Unload [{}] failed.", assetUrl);
    Unload(resource);
}

AResource* ResourceManager::Find(std::string_view url) const
{
    const auto known = m_ResourceDic.find(url);
    return known != m_ResourceDic.end() ? known->second.get() : nullptr;
}

void ResourceManager::Update()
{
    BundleManager::Instance().Update();

    // By index, since a callback or a resumed task may start further loads.
    for (std::size_t index = 0; index < m_AsyncList.size();) {
        AResourceAsync& resource = *m_AsyncList[index];
        if (!resource.Update()) {
            ++index;
            continue;
        }

        // It leaves the list before its awaiter resumes tasks, and index stays where it is: when A
        // of A, B, C is done, index 0 now means B.
        std::erase(m_AsyncList, &resource);
        if (resource.awaiter)
            resource.awaiter->SetResult(&resource);
    }
}

void ResourceManager::LateUpdate()
{
    while (!m_NeedUnloadList.empty()) {
        // Ownership moves from the map to this local, so the resource lives through the steps
        // below and is destroyed at the end of the pass.
        const std::unique_ptr<AResource> resource =
            std::move(m_ResourceDic.extract(m_NeedUnloadList.front()->url).mapped());
        std::erase(m_NeedUnloadList, resource.get());
        std::erase(m_AsyncList, resource.get());

        resource->UnLoad();
        // A dependency that loses its last holder joins the queue and is handled by this same
        // loop: if A alone needs B, unloading A removes both in one call.
        for (const Ref<AResource>& dependency : resource->dependencies)
            Unload(dependency);
    }
    BundleManager::Instance().LateUpdate();
}

}
